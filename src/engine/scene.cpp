#include "engine/scene.h"

#include <utility>

#include "engine/engine.h"

namespace plinkadoo {

Scene::Scene(Engine& engine) : engine(engine), root(engine.scenes.view().addGroup()), scope(engine) {}

void SceneManager::change(const std::string& name) {
    const auto builder = builders_.find(name);
    if (changing_ || builder == builders_.end()) return;
    changing_ = true;
    observer_.sceneRequested(name);
    // Before the scene is built, so that its own timers of a crossfade's length find the change over.
    if (!preloader_) endChangeAfterCrossfade();

    previous_ = std::exchange(current_, {name});
    current_.scene = builder->second();
    current_.scene->root.alpha = 0;
    if (!preloader_) return fadeOver();
    const auto begin = [this] {
        waiting_.end();
        endChangeAfterCrossfade();
        fadeOver();
    };
    if (preloader_->ready(current_.scene->root)) return begin();
    waiting_.everyFrame([this, begin] {
        if (preloader_->ready(current_.scene->root)) begin();
    });
    waiting_.after(mostWait, begin);
}

void SceneManager::endChangeAfterCrossfade() {
    scope_.after(crossfade, [this] {
        previous_ = {};
        changing_ = false;
    });
}

// It changes the scenes that it owns, though only through their pointers.
void SceneManager::fadeOver() {  // NOLINT(readability-make-member-function-const)
    current_.scene->root.fadeTo(1, crossfade);
    if (previous_.scene) previous_.scene->root.fadeTo(0, crossfade);
}

}  // namespace plinkadoo
