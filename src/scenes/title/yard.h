#pragma once

#include <vector>

#include "data/frame_tables.h"
#include "effects/fireworks_burst.h"
#include "engine/scene.h"

namespace plinkadoo {

struct YardLayout {
    Picture backdrop{"creditsback.png", {360, 568}};
    Vec backdropCorner{-20, 0};
    double wallY = 309;
    std::vector<double> blocksBehindFireworks{0, 65, 260, 325};
    /// These hide the launcher.
    std::vector<double> blocksInFront{130, 195};
    FireworksBurst::Placement fireworks{.launcher = {160, 350}, .explosions = {160, 350}};
    Vec vibratoryRoller{-210, 377};
    Vec roadRoller{575, 333};
    /// How far each roller is set back once it has driven through.
    double vibratoryRollerLap = 770;
    double roadRollerLap = 870;
    ImageSheet vibratorySheet{"vibratorys.png", vibratorys.getSheet()};
    ImageSheet roadRollerSheet{"roadrollers.png", roadrollers.getSheet()};
};

/// The builders' yard at night: fireworks rise from behind a wall, and two rollers wait to drive by in front of it.
class Yard {
public:
    /// Of the rollers, and of the marquee that rides along with them.
    static constexpr double speed = 1.5;

    Yard(Scene& scene, Group& group, const YardLayout& layout);

    FireworksBurst& fireworks() { return fireworks_; }
    /// Puts the front of the wall and the rollers on top, with a caption between the road roller and its tyre.
    void raiseForeground(DisplayObject* caption = nullptr);

    /// Moves the rollers on by a frame.
    void drive();
    /// Sets back each part of a roller that has left the screen.
    void wrapAround();
    double vibratoryRollerX() const { return vibratoryRoller_.front()->position.x; }
    void delayVibratoryRoller(double distance) { moveAll(vibratoryRoller_, {-distance, 0}); }

private:
    YardLayout layout_;
    FireworksBurst fireworks_;
    Objects frontBlocks_;
    /// Drum, body and tyre.
    Objects roadRoller_;
    /// Body and tyres.
    Objects vibratoryRoller_;
};

}  // namespace plinkadoo
