/*
 * Answers a press of the back key: a question in the title, a short window elsewhere.
 */
#include "shell/back_key.h"

namespace plinkadoo {

bool onKeyEvent(App& app, const KeyEvent& event) {
    if (event.name != "back" || event.phase != KeyPhase::down) return false;
    Engine& engine = app.engine;
    if (engine.scenes.isLoaded(titleScene)) {
        engine.alerts.show({.title = "Exit App",
                            .message = "Would you like to leave the app?",
                            .buttons = {{"NO"}, {"YES", [&engine] { engine.requestExit(); }}}});
    } else {
        app.switchscene = true;
        // The timer belongs to the app, so it closes the window even if the scene has changed
        // meanwhile.
        app.scope.after(350ms, [&app] { app.switchscene = false; });
    }
    return true;
}

}  // namespace plinkadoo
