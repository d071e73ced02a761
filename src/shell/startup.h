#pragma once

#include <optional>
#include <string>

#include "shell/app.h"
#include "shell/splash.h"

namespace plinkadoo {

/// Starts the app on an engine, and holds what the scenes share for as long as it runs.
class Startup {
public:
    Startup(Engine& engine, const BuildSettings& build, const SceneTable& scenes);

    /// A normal launch: the splash, then the title.
    void main();
    /// For developers: goes straight to a scene.
    void launchAt(const std::string& scene);

private:
    void installKeyHandler();
    void handOver();

    App app_;
    std::optional<Splash> splash_;
};

}  // namespace plinkadoo
