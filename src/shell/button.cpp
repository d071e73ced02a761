/*
 * Gives a pair of pictures the behaviour of a button, with one touch handler that keeps its state
 * between touches.
 */
#include "shell/button.h"

namespace plinkadoo {

void Control::setAlpha(double alpha) const {
    for (DisplayObject* picture : pictures()) picture->alpha = alpha;
}

Control addControl(Group& group, const Picture& face, const Picture& label, const Pose& pose) {
    return {&group.addImage(face, pose), &group.addImage(label, pose)};
}

void onRelease(Scope& scope, Control control, Sound click, Action action, Action onMiss) {
    scope.onTouch(*control.face, [control, click = std::move(click), action = std::move(action),
                                  onMiss = std::move(onMiss), active = false](Touch& touch) mutable {
        if (touch.isTaken()) return;
        const bool inside = control.face->box().contains(touch.point);
        if (touch.phase == Phase::began) {
            control.setAlpha(dimmed);
            // Moves and lifts count only after a press that began here; without this flag a finger
            // sliding in could trigger the action.
            active = true;
            touch.takeFocus();
            click.play();
        } else if (active && touch.phase == Phase::moved) {
            control.setAlpha(inside ? dimmed : 1);
        } else if (active && touch.phase == Phase::ended) {
            active = false;
            if (inside) {
                control.setAlpha(1);
                // Returning here skips onMiss, which runs for lifts outside the box and for
                // cancelled touches.
                return action();
            }
        }
        if (onMiss && (touch.phase == Phase::ended || touch.phase == Phase::cancelled)) onMiss();
    });
}

}  // namespace plinkadoo
