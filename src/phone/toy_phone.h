#pragma once

#include <array>
#include <memory>

#include "phone/keypad.h"
#include "phone/lane.h"
#include "phone/strip.h"
#include "phone/subjects.h"
#include "shell/screen.h"

namespace plinkadoo {

/// What one toy phone is made of.
struct PhoneModel {
    Subject subject = nullptr;
    Theme theme;
    StripLayout strip = strips::single();
    /// Of the phone's picture.
    double height = 693;
};

/// The screen that the quizzes and free play share. It seeds the random numbers, and steps its lane every frame.
class ToyPhone {
public:
    ToyPhone(Screen& screen, const PhoneModel& model, Keypad::Actions actions);

    const Item& item(int index) const { return items_.at(index); }
    const Sound& nameOf(int index) const { return names_.at(index); }
    /// Says the name of the item pressed, cutting off the one before.
    void sayPressed(int index) const;
    /// Asks the subject for its items again. Their pictures come in with the next fade.
    void redrawItems();
    /// Fades the phone's picture and its keypad.
    void fadeTo(double alpha);

    Keypad& keypad() { return keypad_; }
    Strip& strip() { return strip_; }
    Lane& lane() { return *lane_; }

private:
    void loadNames();

    Screen& screen_;
    Subject subject_;
    Items items_;
    std::array<Sound, itemCount> names_;
    Image& picture_;
    Keypad keypad_;
    Strip strip_;
    std::unique_ptr<Lane> lane_;
};

}  // namespace plinkadoo
