#pragma once

#include "engine/engine.h"

namespace plinkadoo {

/// The first picture: a face fades in on the bear, and blinks twice.
class Splash {
public:
    explicit Splash(Engine& engine);

    /// Takes the pictures away at once. The splash's group stays, as the holder of every scene.
    void end();

private:
    void setEyesClosed(bool closed);

    Engine& engine_;
    Scope scope_;
    Group& group_;
    Sound blink_;
    Image& background_;
    Image& openEyes_;
    Image& closedEyes_;
    Image& mouth_;
};

}  // namespace plinkadoo
