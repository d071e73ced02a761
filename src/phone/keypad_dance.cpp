/*
 * Sways the keypad and swaps colours and dance places by two counters, both advanced once a frame.
 */
#include "phone/keypad_dance.h"

namespace plinkadoo {

int KeypadDance::step() {
    ++wobble_;
    int direction = 0;
    if (wobble_ < 22) direction = wobble_ < 8 ? 1 : -1;
    // From -7 on, the sway goes 14 frames one way, 14 frames back and rests for 2.
    if (wobble_ > 22) wobble_ = -7;
    stage_.keypad.wobble(direction);
    stage_.keypad.spinPhone(7);

    beat_ = (beat_ + 1) % 40;
    if (beat_ == 1 || beat_ == 21) {
        stage_.keypad.swapColors(beat_ == 1);
        stage_.strip.setDancing(beat_ == 1);
    }
    return direction;
}

void KeypadDance::end() {
    stage_.keypad.rest();
    beat_ = 0;
}

}  // namespace plinkadoo
