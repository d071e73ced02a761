#pragma once

#include <functional>
#include <string>

#include "engine/scene.h"
#include "shell/app.h"

namespace plinkadoo {

/// A scene of this app, with the way out that they all share.
class Screen : public Scene {
public:
    explicit Screen(App& app) : Scene(app.engine), app(app) {}

    /// Tears the scene down and asks for the title a moment later.
    void leave();
    /// Tears the scene down and asks for another without a pause.
    void leaveAtOnceFor(const std::string& scene);
    /// Polls the back-key window every frame, and leaves when it is open and `honoured` agrees.
    void listenforback(std::function<bool()> honoured = [] { return true; });

    App& app;

private:
    /// Ends everything but the pictures.
    void tearDown();
};

}  // namespace plinkadoo
