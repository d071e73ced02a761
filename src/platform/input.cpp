/*
 * Narrows SDL's events down to the engine's single touch and its keys, and hides or shows the
 * cursor. Mouse and finger events meet in one function, which lets just the followed finger
 * through and maps its position from the window into the engine's content. The cursor keeps its
 * own state, changed by events and by a timeout checked in update.
 */
#include "platform/input.h"

namespace plinkadoo {
namespace {

/// How long the pointer may stand still over the scene, in milliseconds.
constexpr std::uint64_t stillFor = 2000;

}  // namespace

void Input::handle(const SDL_Event& event, Size window) {
    const auto mouse = [&](Phase phase, int x, int y) {
        touch({SDL_MOUSE_TOUCHID, 0}, phase, {1.0 * x, 1.0 * y}, window);
    };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes 400,
    // in the units that mouse positions already have.
    const auto finger = [&](Phase phase) {
        const SDL_TouchFingerEvent& at = event.tfinger;
        touch({at.touchId, at.fingerId}, phase, {at.x * window.width, at.y * window.height}, window);
    };
    const auto key = [&](KeyPhase phase) {
        const SDL_Keycode code = event.key.keysym.sym;
        const bool back = code == SDLK_ESCAPE || code == SDLK_AC_BACK;
        // A held key sends repeats; without this check the engine would get many downs for one
        // press.
        if (event.key.repeat == 0) engine_.key({back ? "back" : SDL_GetKeyName(code), phase});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(Phase::began);
        case SDL_MOUSEMOTION: return mouse(Phase::moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP: return button(Phase::ended);
        case SDL_FINGERDOWN: return finger(Phase::began);
        case SDL_FINGERMOTION: return finger(Phase::moved);
        case SDL_FINGERUP: return finger(Phase::ended);
        case SDL_KEYDOWN: return key(KeyPhase::down);
        case SDL_KEYUP: return key(KeyPhase::up);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.cancelTouch();
            return;
        default: return;
    }
}

void Input::touch(Finger finger, Phase phase, Vec inWindow, Size window) {
    // A finger that holds nothing, such as a thumb resting on the backdrop, gives way to a new one.
    if (phase == Phase::began && !engine_.touchHasFocus()) followed_ = finger;
    // Until the first press followed_ is empty and equals no finger, so mere hovering is dropped.
    if (finger == followed_) engine_.touch(phase, engine_.content.fitInto(window).invert(inWindow));
}

void Pointer::handle(const SDL_Event& event) {
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION) show(false);
    // SDL can also make mouse motion out of touches, which would show the cursor that the finger
    // has just hidden.
    if (event.type != SDL_MOUSEMOTION || event.motion.which == SDL_TOUCH_MOUSEID) return;
    lastMoved_ = SDL_GetTicks64();
    show(true);
}

void Pointer::update() {
    if (shown_ && SDL_GetTicks64() - lastMoved_ >= stillFor) show(false);
}

void Pointer::show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace plinkadoo
