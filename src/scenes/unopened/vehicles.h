#pragma once

#include "engine/sprite.h"
#include "phone/figure.h"
#include "phone/keypad_dance.h"
#include "phone/show.h"

namespace plinkadoo {

struct VehicleOptions {
    BodyOptions shoved = shovedPicture();
    /// In free play a name or a message may be sounding, which the shows cut off.
    bool cutIn = false;
    double phoneKeyScale = 0.7;
};

/// Two pictures shown in turn, which makes tyres roll and drums turn. Both are hidden at first.
class Flipbook {
public:
    Flipbook(Stage stage, const Picture& first, const Picture& second, Pose pose);

    /// Frames are counted from 1.
    void show(int frame, int framesEach);

    Image& first;
    Image& second;
};

/// Drives in from the left, and shoves whatever it meets off to the right.
class BulldozerPush : public Pusher {
public:
    BulldozerPush(Stage stage, const VehicleOptions& options);

    void start() override;
    bool step() override;
    void descend() override;
    void startSweep() override;

private:
    Stage stage_;
    VehicleOptions options_;
    Sound chime_;
    Sound whistle_;
    Image& body_;
    Sprite& tyres_;
    Image& eye_;
    Figure bulldozer_;
};

/// Drives through from the left while the keypad dances.
class MixerDance : public Show {
public:
    MixerDance(Stage stage, bool cutIn);

    void start() override;
    bool step() override;

private:
    Stage stage_;
    bool cutIn_;
    Sound music_;
    Image& body_;
    Flipbook drum_;
    Flipbook tyres_;
    Figure mixer_;
    KeypadDance dance_;
    int frame_ = 0;
};

/// Drives through from the right, and collects the strip's pictures.
class DumpTruckPass : public Show {
public:
    DumpTruckPass(Stage stage, bool cutIn);

    void start() override;
    bool step() override;

private:
    Stage stage_;
    bool cutIn_;
    Sound horn_;
    Sound motor_;
    Sound chime_;
    Image& body_;
    Flipbook tyres_;
    Figure truck_;
    int frame_ = 0;
};

/// Hammers its way through from the right, and shakes the whole keypad.
class JackhammerShake : public Show {
public:
    JackhammerShake(Stage stage, bool cutIn);

    void start() override;
    bool step() override;

private:
    Stage stage_;
    bool cutIn_;
    Sound music_;
    Sprite& hammer_;
    Image& body_;
    Figure jackhammer_;
    bool keypadDown_ = false;
};

}  // namespace plinkadoo
