#pragma once

#include "effects/swing.h"
#include "phone/bubbles.h"
#include "phone/figure.h"
#include "phone/keypad_dance.h"
#include "phone/show.h"

namespace plinkadoo {

/// Slides in from the right on its belly, and shoves whatever it meets off to the left.
class PenguinPush : public Pusher {
public:
    PenguinPush(Stage stage, BodyOptions shoved);

    void start() override;
    bool step() override;
    void descend() override;
    void startSweep() override;

private:
    Stage stage_;
    BodyOptions shoved_;
    Sound chime_;
    Sound shot_;
    Image& penguin_;
    double lastX_ = 0;
};

/// Walks through from the left while the keypad dances.
class SealDance : public Show {
public:
    explicit SealDance(Stage stage);

    void start() override;
    bool step() override;

private:
    Stage stage_;
    Sound music_;
    Image& body_;
    Image& head_;
    Figure seal_;
    KeypadDance dance_;
};

/// Swims through from the right, and eats the strip's pictures.
class SharkSwim : public Show {
public:
    SharkSwim(Stage stage, Image& water);

    void start() override;
    bool step() override;

private:
    Stage stage_;
    Image& water_;
    Sound music_;
    Sound bite_;
    Image& body_;
    Image& pupil_;
    Figure shark_;
    int frame_ = 0;
};

/// Paddles through from the left. Its end takes the bubbles away.
class TurtleWalk : public Show {
public:
    TurtleWalk(Stage stage, Image& water, Bubbles& bubbles);

    void start() override;
    bool step() override;

private:
    Stage stage_;
    Image& water_;
    Bubbles& bubbles_;
    Sound music_;
    Objects feet_;
    Image& body_;
    Figure turtle_;
    Swing stroke_{25, 49};
    /// Never reset: a later walk goes on rising or sinking from where the last one stopped.
    Swing bob_{100, 196};
};

}  // namespace plinkadoo
