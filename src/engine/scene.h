#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/observer.h"
#include "engine/scope.h"

namespace plinkadoo {

/// One screen of the app. Its constructor builds it; its pictures and all that its scope owns go with it.
class Scene {
public:
    explicit Scene(Engine& engine);
    virtual ~Scene() { root.remove(); }

    Engine& engine;
    Group& root;
    Scope scope;
};

using SceneBuilder = std::function<std::unique_ptr<Scene>()>;

/// Readies what a scene shows before it first shows, where that takes time, as decoding its pictures does.
class Preloader {
public:
    virtual ~Preloader() = default;

    /// Starts readying what `content` draws as it stands, and says whether all of it is ready. Asked again every frame
    /// until it is.
    virtual bool ready(const Group& content) = 0;
};

/// Changes scenes by name, with a crossfade.
class SceneManager {
public:
    static constexpr Millis crossfade = 1000ms;
    /// The longest that a crossfade waits for its scene to be ready.
    static constexpr Millis mostWait = 500ms;

    SceneManager(Engine& engine, Group& view, Observer& observer)
        : scope_(engine), waiting_(scope_.addInner()), view_(view), observer_(observer) {}

    void add(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

    /// Builds the scene at once and fades over to it. Ignored during another change, and for an unknown name.
    void change(const std::string& name);
    /// From now on a new scene is readied before the crossfade begins, while the old one goes on. Without a
    /// preloader the crossfade begins at once.
    void preloadWith(Preloader* preloader) { preloader_ = preloader; }
    /// While this is true the screen is covered, and takes no touches.
    bool isChanging() const { return changing_; }
    /// True from the request for a scene until the end of the crossfade out of it.
    bool isLoaded(const std::string& name) const { return name == current_.name || name == previous_.name; }

    /// The group that holds every scene.
    Group& view() { return view_; }

private:
    struct Loaded {
        std::string name;
        std::unique_ptr<Scene> scene;
    };

    void endChangeAfterCrossfade();
    void fadeOver();

    Scope scope_;
    /// For the new scene to be ready.
    Scope& waiting_;
    Preloader* preloader_ = nullptr;
    Group& view_;
    Observer& observer_;
    std::map<std::string, SceneBuilder> builders_;
    Loaded previous_;
    Loaded current_;
    bool changing_ = false;
};

}  // namespace plinkadoo
