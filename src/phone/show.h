#pragma once

#include "engine/physics.h"
#include "phone/keypad.h"
#include "phone/strip.h"
#include "shell/screen.h"

namespace plinkadoo {

/// What the shows play on.
struct Stage {
    Screen& screen;
    Keypad& keypad;
    Strip& strip;

    Image& addImage(const Picture& picture, const Pose& pose) const { return screen.root.addImage(picture, pose); }
    Sound loadSound(const std::string& file) const { return screen.scope.loadSound(file); }
    Sound loadMusic(const std::string& file) const { return screen.scope.loadSound(file, Loading::stream); }
    Audio& audio() const { return screen.engine.audio; }
    Physics& physics() const { return screen.scope.physics(); }

    /// Lets the strip's pictures drop to the floor, to be shoved along it. False if there are none.
    bool loosenStrip(const BodyOptions& body) const {
        for (DisplayObject* picture : strip.pictures()) physics().addBody(*picture, body);
        return !strip.pictures().empty();
    }
};

/// The body of a strip picture that is being shoved.
inline BodyOptions shovedPicture(double width = 28, double density = 10, double friction = 1) {
    return {.density = density, .friction = friction, .shapes = {rectangle(Bounds::around({}, {width, 44}))}};
}

/// An animal or a vehicle that waits out of sight, and crosses the top of the phone when it is started.
class Show {
public:
    virtual ~Show() = default;

    virtual void start() = 0;
    /// Runs one frame. True in the last one, which also sends the figure home.
    virtual bool step() = 0;
};

/// The show that shoves the strip's pictures away. At night it sweeps up the fallen stars as well.
class Pusher : public Show {
public:
    /// Goes to wait at the bottom of the screen.
    virtual void descend() = 0;
    virtual void startSweep() = 0;
};

}  // namespace plinkadoo
