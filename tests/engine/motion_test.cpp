/*
 * Tests what moves by itself: sprite sequences, physics bodies and particles. Sprites and bodies
 * advance with the rig's frames, while the particle tests call advance themselves, a thirtieth of
 * a second at a time.
 */
#include "engine/sprite.h"
#include "support/rig.h"

namespace plinkadoo {
namespace {

using Motions = Rig;

TEST_F(Motions, SpritesLoopOrStayOnTheirLastFrameAndPauseWhereTheyAre) {
    FrameList list;
    for (const double x : {1, 2, 3}) list.frames.push_back({.textureRect = {x, 0, 1, 1}});
    SpriteSet set;
    // The order {3, 1, 2} renumbers the frames: sequence position 1 shows region 3, 2 shows 1 and
    // 3 shows 2.
    set.addFrames({"sheet.png", list}, {3, 1, 2}).addSequence("loop", {2, 2, 200ms});
    set.addSequence("once", {1, 3, 100ms, Repeat::once}).addSequence("blur", {1, 3, 1ms});
    auto& sprite = engine.stage().add<Sprite>({}, set);
    const auto watch = [&](int frames) {
        std::string shown;
        // Reads before it runs each frame, so the first digit is the state at the call.
        for (; frames > 0; --frames, runFrames(1)) shown += std::to_string(std::lround(sprite.frame().region.x));
        return shown;
    };

    EXPECT_EQ(watch(2), "33");
    sprite.play("loop");
    EXPECT_EQ(watch(10), "1112221112");
    sprite.pause();
    EXPECT_EQ(watch(4), "2222");
    sprite.play();
    EXPECT_EQ(watch(3), "221");
    sprite.play("once");
    EXPECT_EQ(watch(5), "31222");
    sprite.play("blur");
    // The sequence lasts 1ms, so a frame of 33 1/3 ms passes 100 pictures, which is 33 rounds and
    // one step on.
    EXPECT_EQ(watch(4), "3123");
}

TEST_F(Motions, ABodyLandsFollowsItsObjectAndEndsWithIt) {
    Rect& floor = engine.stage().addRect({400, 4}, {}, {.position = {0, 100}, .anchor = anchors::topLeft});
    Rect& crate = addSquare({200, 0}, 20);
    scope.physics().addBody(floor, {.motion = Motion::fixed});
    scope.physics().addBody(crate, {});
    runFrames(60);
    EXPECT_NEAR(crate.position.y, 90, 1);

    floor.position.y = 300;
    runFrames(60);
    EXPECT_NEAR(crate.position.y, 290, 1);

    crate.remove();
    EXPECT_EQ(engine.stats().bodies, 1);
    runFrames(1);
}

TEST_F(Motions, AStartedEmitterEmitsItsRateASecondForItsDuration) {
    Emitter& emitter = scope.particles().addEmitter(engine.stage(), "E", {});
    emitter.attach({.type = std::make_shared<ParticleType>(ParticleType{.life = 1h}), .rate = 30, .duration = 500ms});
    emitter.start();
    for (int frame = 0; frame < 60; ++frame) scope.particles().advance();
    // Thirty a second for half a second make 15, and with a life of an hour none is gone yet.
    EXPECT_EQ(engine.stats().particles, 15);
}

TEST_F(Motions, ParticlesBrakeToRestWhereverTheirEmitterGoesAndAListenerMayEndThemAll) {
    const ParticleType type{.speed = 300, .speedChange = -100, .life = 1000ms};
    Emitter& emitter = scope.particles().addEmitter(engine.stage(), "E", {.position = {100, 100}});
    emitter.attach({.type = std::make_shared<ParticleType>(type), .rate = 3});
    std::vector<Vec> ends;
    emitter.onParticleEnd = [&](Vec end) {
        // Ends the particles' owner from inside their own callback; a second end would fail the
        // count below.
        scope.end();
        ends.push_back(end);
    };
    emitter.fire();
    emitter.position = {};
    for (int frame = 0; frame < 30; ++frame) scope.particles().advance();

    ASSERT_EQ(ends.size(), 1);
    EXPECT_DOUBLE_EQ(ends[0].x, 100);
    // The speed drops by 100 each frame: 300/30 + 200/30 + 100/30 = 20 units up from 100.
    EXPECT_DOUBLE_EQ(ends[0].y, 80);
}

}  // namespace
}  // namespace plinkadoo
