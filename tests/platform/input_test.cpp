/*
 * Feeds SDL finger and window events to the input and records, as one letter each, the phases that
 * reach a square which takes the focus, so a whole gesture is checked as a short string.
 */
#include "platform/input.h"

#include "support/rig.h"

namespace plinkadoo {
namespace {

class Fingers : public Rig {
protected:
    Fingers() {
        scope.onTouch(addSquare({160, 240}), [this](Touch& touch) {
            touch.takeFocus();
            // The phase's number picks the letter, so this order has to match the enumeration's.
            phases += "bmec"[static_cast<int>(touch.phase)];
        });
    }
    /// The window is wide, so its middle is the square and its left edge is letterbox margin.
    void send(SDL_EventType type, SDL_FingerID finger, float x) {
        input.handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.5F}}, {1600, 600});
    }

    Input input{engine};
    std::string phases;
};

TEST_F(Fingers, ARestingThumbGivesWayButAFingerOnAKeyDoesNot) {
    send(SDL_FINGERDOWN, 1, 0.1F);
    send(SDL_FINGERDOWN, 2, 0.5F);
    send(SDL_FINGERDOWN, 3, 0.5F);
    send(SDL_FINGERUP, 1, 0.1F);
    send(SDL_FINGERUP, 3, 0.5F);
    // Finger 2 is now off the square, but the touch it began there goes on.
    send(SDL_FINGERMOTION, 2, 0.9F);
    send(SDL_FINGERUP, 2, 0.9F);
    EXPECT_EQ(phases, "bme");
}

TEST_F(Fingers, LosingTheWindowsFocusCancelsTheTouch) {
    send(SDL_FINGERDOWN, 1, 0.5F);
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, {1600, 600});
    send(SDL_FINGERUP, 1, 0.5F);
    EXPECT_EQ(phases, "bc");
}

}  // namespace
}  // namespace plinkadoo
