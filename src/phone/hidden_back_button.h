#pragma once

#include "phone/lane.h"
#include "shell/screen.h"

namespace plinkadoo {

/// The way out of a toy phone, kept from a toddler's random taps: a tap on the display strip shows it or hides it.
class HiddenBackButton {
public:
    /// When the display strip also brings the button above whatever has come to cover it.
    enum class Rises { never, atTap, atEveryTouchEvent };

    struct Options {
        double y = 86;
        Rises rises = Rises::never;
    };

    HiddenBackButton(Screen& screen, DisplayObject& displayStrip, const Options& options);
    HiddenBackButton(const HiddenBackButton&) = delete;
    HiddenBackButton& operator=(const HiddenBackButton&) = delete;

    void setShown(bool shown, Millis fade = phoneFade);
    void toFront() { button_.toFront(); }

private:
    Image& button_;
    bool shown_ = false;
};

}  // namespace plinkadoo
