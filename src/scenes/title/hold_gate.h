#pragma once

#include "engine/scene.h"
#include "shell/button.h"

namespace plinkadoo {

/// A control that keeps toddlers out: it acts only once a finger has stayed on it for more than 100 frames.
class HoldGate {
public:
    /// The hint shows while the gate is held.
    HoldGate(Scene& scene, Control control, Text& hint, Sound click, Action onFire);
    HoldGate(const HoldGate&) = delete;
    HoldGate& operator=(const HoldGate&) = delete;

    /// The gate takes touches for as long as the scope keeps its handler.
    void listen(Scope& scope);
    /// Fades the hint and brightens the control.
    void letGo();

private:
    void onTouch(Touch& touch);
    void startCounting();

    Engine& engine_;
    Scope& counter_;
    Control control_;
    Text& hint_;
    Sound click_;
    Action onFire_;
    bool active_ = false;
};

/// Adds a gate's hint, as yet transparent.
Text& addHint(Group& group, const std::string& text, double size, Color color, Vec centre);

}  // namespace plinkadoo
