/*
 * Draws the yard from back to front and drives its two rollers in opposite directions. The caller
 * sets the pace, with drive() and then wrapAround() once a frame.
 */
#include "scenes/title/yard.h"

namespace plinkadoo {
namespace {

Objects addBlocks(Group& group, const std::vector<double>& places, double y) {
    Objects blocks;
    for (const double x : places) blocks.push_back(&group.addImage({"greyblock.png", {69, 83}}, {.position = {x, y}}));
    return blocks;
}

Sprite& addWheels(Group& group, const SpriteSet& set, const std::string& sequence, Vec corner, Scale scale) {
    auto& wheels = group.add<Sprite>({.position = corner, .anchor = anchors::bottomRight, .scale = scale}, set);
    wheels.play(sequence);
    return wheels;
}

// The braces are evaluated left to right, so the drum is drawn first and the tyre last.
// raiseForeground() relies on that order when it takes back() as the tyre.
Objects addRoadRoller(Group& group, const ImageSheet& sheet, Vec at) {
    SpriteSet set;
    set.addFrames(sheet, {1, 2, 3, 4, 5}).addSequence("lift", {1, 3, 900ms}).addSequence("drive", {4, 2, 800ms});
    return {&addWheels(group, set, "lift", at + Vec{24, 19}, 0.5),
            &group.addImage({"roadrollerbodysm.png", {280, 150}}, {.position = at, .scale = 0.5}),
            &addWheels(group, set, "drive", at + Vec{22, 19}, 0.5)};
}

Objects addVibratoryRoller(Group& group, const ImageSheet& sheet, Vec at) {
    constexpr Scale mirrored{-0.5, 0.5};
    SpriteSet set;
    set.addFrames(sheet, {3, 4, 1, 2}).addSequence("drive", {1, 2, 800ms}).addSequence("lift", {3, 2, 800ms});
    // The body comes first because vibratoryRollerX() reads front().
    return {&group.addImage({"vibratorybodysm.png", {280, 180}}, {.position = at, .scale = mirrored}),
            &addWheels(group, set, "drive", at + Vec{-75, 24}, mirrored)};
}

}  // namespace

Yard::Yard(Scene& scene, Group& group, const YardLayout& layout)
    : layout_(layout), fireworks_(scene, group, layout.fireworks) {
    group.addImage(layout.backdrop, {.position = layout.backdropCorner, .anchor = anchors::topLeft});
    addBlocks(group, layout.blocksBehindFireworks, layout.wallY);
    // The fireworks were made in the initializer list, before the backdrop, and would lie beneath
    // it. The front blocks follow, so that they cover the launcher.
    raiseAll(fireworks_.emitters());
    frontBlocks_ = addBlocks(group, layout.blocksInFront, layout.wallY);
    roadRoller_ = addRoadRoller(group, layout.roadRollerSheet, layout.roadRoller);
    vibratoryRoller_ = addVibratoryRoller(group, layout.vibratorySheet, layout.vibratoryRoller);
}

void Yard::raiseForeground(DisplayObject* caption) {
    raiseAll(frontBlocks_);
    raiseAll(roadRoller_);
    // Raising the tyre a second time, after the caption, is what puts the caption between it and
    // the body.
    if (caption) raiseAll({caption, roadRoller_.back()});
    raiseAll(vibratoryRoller_);
}

void Yard::drive() {
    moveAll(vibratoryRoller_, {speed, 0});
    moveAll(roadRoller_, {-speed, 0});
}

void Yard::wrapAround() {
    for (DisplayObject* part : vibratoryRoller_) {
        // Each part wraps by its own x. With the default layout the body goes from 601.5 to
        // -168.5, and the tyres, 75 behind, do the same 50 frames later, which restores the
        // spacing.
        if (part->position.x > 600) part->position.x -= layout_.vibratoryRollerLap;
    }
    for (DisplayObject* part : roadRoller_) {
        if (part->position.x < -100) part->position.x += layout_.roadRollerLap;
    }
}

}  // namespace plinkadoo
