#pragma once

#include <cstdint>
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

/// Keeps the mouse pointer off the scene while a child plays by touch: a finger hides it, and so does a moment
/// without moving. The mouse's next movement shows it again.
class Pointer {
public:
    void handle(const SDL_Event& event);
    /// Call it every frame.
    void update();

private:
    void show(bool shown);

    bool shown_ = true;
    std::uint64_t lastMoved_ = SDL_GetTicks64();
};

}  // namespace plinkadoo
