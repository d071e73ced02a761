#pragma once

#include <vector>

#include "phone/hidden_back_button.h"
#include "phone/toy_phone.h"

namespace plinkadoo {

/// The toy phone without a task: items speak and line up in the strip, the corners start their shows, and the phone
/// key rings and answers with one of the child's own messages.
class FreePlay : public Screen {
public:
    FreePlay(App& app, const PhoneModel& model);

private:
    Keypad::Actions keyActions();
    void pressItem(int item);
    void startShow(Corner corner);
    void ring();
    void connectCall();

    Sound ringing_;
    std::vector<Sound> messages_;
    ToyPhone phone_;
    bool callRequested_ = false;
};

/// The phone of the six free-play scenes.
PhoneModel playPhone(Subject subject, const StripLayout& strip = strips::rowOfSix(),
                     const HiddenBackButton::Options& back = {.rises = HiddenBackButton::Rises::atTap});

}  // namespace plinkadoo
