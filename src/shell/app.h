#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "shell/build_settings.h"
#include "shell/settings.h"
#include "shell/store.h"

namespace plinkadoo {

/// What start-up hands to every scene.
struct App {
    App(Engine& engine, const BuildSettings& build)
        : engine(engine), build(build), store(build.store), settings(engine.box("settings")), scope(engine) {}

    void openLink(const std::string& url) const {
        if (!url.empty()) engine.system.openUrl(url);
    }
    Action opener(const std::string& url) const {
        return [this, url] { openLink(url); };
    }

    Engine& engine;
    const BuildSettings build;
    const StoreFlags store;
    Settings settings;
    /// For what outlives a scene.
    Scope scope;
    /// The back-key window: true for a moment after the back key has gone down outside the title.
    bool switchscene = false;
};

inline const std::string titleScene = "title";

/// Every scene of the app, by name.
using SceneTable = std::map<std::string, std::function<std::unique_ptr<Scene>(App&)>>;

}  // namespace plinkadoo
