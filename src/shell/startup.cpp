/*
 * Prepares the app on construction, then starts it in one of two ways. main() shows the splash and
 * lets handOver() ask for the title 4500 ms later; launchAt() requests a scene directly, without
 * the rating count or the sound notice.
 */
#include "shell/startup.h"

#include "shell/back_key.h"
#include "shell/rating.h"

namespace plinkadoo {

Startup::Startup(Engine& engine, const BuildSettings& build, const SceneTable& scenes) : app_(engine, build) {
    engine.system.hideStatusBar();
    for (const auto& [name, builder] : scenes) {
        // The builder is copied into the lambda, so the table need not outlive this constructor.
        // The lambda also holds `this`, so a Startup must stay at its address.
        engine.scenes.add(name, [this, build = builder] { return build(app_); });
    }
    app_.settings.storeDefaults();
}

void Startup::main() {
    splash_.emplace(app_.engine);
    installKeyHandler();
    app_.scope.after(4500ms, [this] { handOver(); });
}

void Startup::launchAt(const std::string& scene) {
    app_.engine.scenes.change(scene);
    // A scene that left during its own crossfade would ask for the title in vain.
    app_.scope.after(SceneManager::crossfade, [this] { installKeyHandler(); });
}

void Startup::installKeyHandler() {
    if (!app_.store.appleapp) app_.engine.onKey([this](const KeyEvent& event) { return onKeyEvent(app_, event); });
}

// Runs from the timer in main(), which has filled splash_ by then.
void Startup::handOver() {
    checkRating(app_);
    if (app_.store.appleapp && !app_.settings.soundCheckShown()) {
        app_.engine.alerts.show({
            .title = "Sound Check",
            .message = "If you experience problems with sound not playing, please check your mute switch or go to "
                       "'Parents->Support for our Apps' for more info.",
            .buttons = {{"Okay"}},
        });
        app_.settings.markSoundCheckShown();
    }
    splash_->end();
    // Destroys the splash's scope and sound, so end() has to come first.
    splash_.reset();
    app_.engine.scenes.change(titleScene);
}

}  // namespace plinkadoo
