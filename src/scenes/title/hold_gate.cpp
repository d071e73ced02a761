/*
 * Fires an action after a long hold, counting frames in an inner scope that is ended when the
 * finger slides off, lifts or has held long enough.
 */
#include "scenes/title/hold_gate.h"

#include "engine/engine.h"

namespace plinkadoo {
namespace {

constexpr int framesToOutlast = 100;
constexpr Millis hintFade = 400ms;

}  // namespace

HoldGate::HoldGate(Scene& scene, Control control, Text& hint, Sound click, Action onFire)
    : engine_(scene.engine),
      counter_(scene.scope.addInner()),
      control_(control),
      hint_(hint),
      click_(std::move(click)),
      onFire_(std::move(onFire)) {}

void HoldGate::listen(Scope& scope) {
    scope.onTouch(*control_.face, [this](Touch& touch) { onTouch(touch); });
}

// Leaves active_ alone: a finger that slid off still belongs to the gate until it lifts, so its
// later moves go on setting the dimming.
void HoldGate::letGo() {
    counter_.end();
    hint_.fadeTo(0, hintFade);
    control_.setAlpha(1);
}

void HoldGate::onTouch(Touch& touch) {
    if (touch.phase == Phase::began && !touch.isTaken()) {
        active_ = true;
        touch.takeFocus();
        control_.setAlpha(dimmed);
        click_.play();
        hint_.fadeTo(1, hintFade);
        startCounting();
    } else if (active_ && touch.phase == Phase::moved) {
        // Sliding back on dims the control again, but only a new touch-down counts.
        control_.face->box().contains(touch.point) ? control_.setAlpha(dimmed) : letGo();
    } else if (active_) {
        active_ = false;
        letGo();
    }
}

void HoldGate::startCounting() {
    counter_.everyFrame([this, frames = 0]() mutable {
        // Frames 1 to 100 return here and the 101st fires. The rest of that touch is then ignored,
        // as active_ is false. The hint and the dimming stay as they are, so an action that keeps
        // the screen open has to reset them.
        if (++frames <= framesToOutlast) return;
        counter_.end();
        active_ = false;
        engine_.releaseTouchFocus();
        onFire_();
    });
}

Text& addHint(Group& group, const std::string& text, double size, Color color, Vec centre) {
    return group.addText(text, {.font = {size}, .color = color}, {.position = centre, .alpha = 0});
}

}  // namespace plinkadoo
