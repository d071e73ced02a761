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
    scope_.after(crossfade, [this] {
        previous_ = {};
        changing_ = false;
    });

    previous_ = std::exchange(current_, {name});
    current_.scene = builder->second();
    current_.scene->root.alpha = 0;
    current_.scene->root.fadeTo(1, crossfade);
    if (previous_.scene) previous_.scene->root.fadeTo(0, crossfade);
}

}  // namespace plinkadoo
