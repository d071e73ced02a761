/*
 * Gives scenes a common way out: stop all sound, end the scope, then request the next scene.
 */
#include "shell/screen.h"

namespace plinkadoo {

void Screen::tearDown() {
    engine.audio.stopAll();
    scope.end();
}

void Screen::leave() {
    tearDown();
    // Set after tearDown(), because ending the scope would drop this timer too.
    scope.after(200ms, [this] { engine.scenes.change(titleScene); });
}

void Screen::leaveAtOnceFor(const std::string& scene) {
    tearDown();
    engine.scenes.change(scene);
}

void Screen::listenforback(std::function<bool()> honoured) {
    scope.everyFrame([this, honoured = std::move(honoured)] {
        if (app.switchscene && honoured()) leave();
    });
}

}  // namespace plinkadoo
