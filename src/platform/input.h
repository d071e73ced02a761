#pragma once

#include <optional>
#include <utility>

#include "engine/engine.h"
#include "platform/sdl.h"

namespace plinkadoo {

/// Turns SDL's mouse, finger and keyboard events into the engine's one touch and its keys.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    /// `window` is the window's size in the units of its mouse events.
    void handle(const SDL_Event& event, Size window);

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    void touch(Finger finger, Phase phase, Vec inWindow, Size window);

    Engine& engine_;
    std::optional<Finger> followed_;
};

}  // namespace plinkadoo
