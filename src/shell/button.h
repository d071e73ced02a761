#pragma once

#include "engine/display.h"
#include "engine/scope.h"

namespace plinkadoo {

inline constexpr double dimmed = 0.5;

/// A picture that takes touches, and the picture on it, if any, that dims with it.
struct Control {
    DisplayObject* face = nullptr;
    DisplayObject* label = nullptr;

    void setAlpha(double alpha) const;
    Objects pictures() const { return label ? Objects{face, label} : Objects{face}; }
};

/// Adds a button picture with a label picture on it.
Control addControl(Group& group, const Picture& face, const Picture& label, const Pose& pose);

inline const Picture yellowButton{"ybutton.png", {141, 53}};
inline const Picture greyButton{"greybutton.png", {139, 50}};
inline const Picture backLabel{"backtext.png", {93, 34}};
inline const std::string clickSound = "button.wav";

/// Makes the control a press-and-release button: it dims and clicks at the touch-down, and acts when the finger lifts
/// inside its unscaled box. Where two overlap, only the upper one is pressed.
/// `onMiss` runs when a touch is over without the action.
void onRelease(Scope& scope, Control control, Sound click, Action action, Action onMiss = {});

}  // namespace plinkadoo
