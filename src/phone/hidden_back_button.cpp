#include "phone/hidden_back_button.h"

#include "shell/button.h"

namespace plinkadoo {

HiddenBackButton::HiddenBackButton(Screen& screen, DisplayObject& displayStrip, const Options& options)
    : button_(screen.root.addImage(backLabel, {.position = {286, options.y}, .scale = 0.7})) {
    button_.fadeTo(0, 1000ms);

    // A press reaches the strip too, which starts to hide the button. Sliding off must not leave it lit.
    onRelease(
        screen.scope, {&button_}, Sound{}, [&screen] { screen.leave(); }, [this] { setShown(shown_); });

    screen.scope.onTouch(displayStrip, [this, rises = options.rises](Touch& touch) {
        const bool tap = touch.phase == Phase::began;
        if (rises == Rises::atEveryTouchEvent || (rises == Rises::atTap && tap)) toFront();
        if (tap) setShown(!shown_);
    });
}

void HiddenBackButton::setShown(bool shown, Millis fade) {
    shown_ = shown;
    button_.fadeTo(shown ? 1 : 0, fade);
}

}  // namespace plinkadoo
