#pragma once

#include "phone/show.h"

namespace plinkadoo {

/// What the keypad and the strip do while the seal or the cement mixer passes.
class KeypadDance {
public:
    explicit KeypadDance(Stage stage) : stage_(stage) {}

    /// Runs one frame, and returns the way that it swayed: 1, -1, or 0 at rest.
    int step();
    void end();

private:
    Stage stage_;
    int beat_ = 0;
    /// Never reset: a later dance takes up the sway where the last one left it.
    int wobble_ = 0;
};

}  // namespace plinkadoo
