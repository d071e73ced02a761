/*
 * Shows the yard with two launch buttons. Releasing one only sets a flag; the next step() turns it
 * into a rocket, advances the particles and, if the rules ask for it, drives the rollers.
 */
#include "scenes/title/fireworks_show.h"

#include <utility>

#include "shell/button.h"

namespace plinkadoo {

FireworksShow::FireworksShow(App& app, const Rules& rules)
    : Screen(app), yard_(*this, root, rules.yard), rollersDrive_(rules.rollersDrive) {
    if (rules.hasWayOut) {
        listenforback();
        onRelease(scope, {&root.addImage(backLabel, {.position = {160, 464}, .scale = 0.6})}, Sound{},
                  [this] { leave(); });
        // Comes before the launch buttons are added, so the wall and rollers rise above the back
        // label but not above those buttons.
        yard_.raiseForeground();
    }
    for (const double x : {55, 265}) {
        Image& button = root.addImage({"buttonsm.png", {100, 100}}, {.position = {x, 425}});
        onRelease(scope, {&button}, Sound{}, [this] { launchRequested_ = true; });
    }
    scope.everyFrame([this] { step(); });
}

void FireworksShow::step() {
    if (std::exchange(launchRequested_, false)) yard_.fireworks().fire();
    scope.particles().advance();
    if (!rollersDrive_) return;
    yard_.drive();
    yard_.wrapAround();
}

}  // namespace plinkadoo
