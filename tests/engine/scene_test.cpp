/*
 * Tests how scenes replace one another: change builds the new scene, an optional preloader may
 * hold it back, and a crossfade of 30 frames follows, after which the old scene is destroyed. Both
 * scenes hang under one view during the change, the old one in front of the list and the new one
 * at its back, so their alphas show how far it has come.
 */
#include "support/rig.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;

class Scenes : public Rig {
protected:
    // Each scene owns a touch handler, a body and a timer that never comes due here, so that the
    // stats show what outlives it.
    Scenes() {
        for (const std::string name : {"one", "two"}) {
            engine.scenes.add(name, [this, name] {
                auto scene = std::make_unique<Scene>(engine);
                Rect& square = scene->root.addRect({100, 100}, {}, {});
                scene->scope.onTouch(square, [this, name](Touch&) { log.push_back(name); });
                scene->scope.physics().addBody(square, {.motion = Motion::fixed});
                scene->scope.after(1h, [] {});
                return scene;
            });
        }
    }
    const auto& roots() { return engine.scenes.view().children(); }
};

TEST_F(Scenes, CrossfadeUnderACoverAndTheOldOneGoesWithAllItOwns) {
    engine.scenes.change("one");
    runFrames(30);
    engine.scenes.change("two");
    runFrames(15);
    EXPECT_DOUBLE_EQ(roots().front()->alpha, 0.5);
    EXPECT_DOUBLE_EQ(roots().back()->alpha, 0.5);

    runFrames(14);
    // On frame 29 of 30 the cover still takes the tap.
    tap({});
    EXPECT_THAT(log, ElementsAre());
    EXPECT_TRUE(engine.scenes.isLoaded("one") && engine.scenes.isLoaded("two"));

    runFrames(1);
    tap({});
    // A tap logs twice, as it begins and as it ends.
    EXPECT_THAT(log, ElementsAre("two", "two"));
    EXPECT_FALSE(engine.scenes.isLoaded("one"));
    EXPECT_EQ(roots().size(), 1);
    EXPECT_EQ(engine.stats(), (EngineStats{.timers = 1, .bodies = 1}));
}

TEST_F(Scenes, AChangeDuringAChangeOrFromInsideABuildIsIgnored) {
    engine.scenes.add("restless", [this] {
        // A scene is being built at this point, so the call must do nothing.
        engine.scenes.change("one");
        return std::make_unique<Scene>(engine);
    });
    engine.scenes.change("restless");
    runFrames(29);
    engine.scenes.change("two");
    runFrames(60);
    engine.scenes.change("unknown");
    EXPECT_TRUE(engine.scenes.isLoaded("restless"));
    EXPECT_FALSE(engine.scenes.isChanging());
    EXPECT_EQ(roots().size(), 1);
}

/// Ready once it has been asked so many times.
struct SlowPreloader : Preloader {
    explicit SlowPreloader(int readyAt) : readyAt(readyAt) {}
    bool ready(const Group&) override { return ++asks >= readyAt; }

    int readyAt;
    int asks = 0;
};

TEST_F(Scenes, TheCrossfadeWaitsWhileTheNewSceneIsReadiedAndTheOldOneGoesOn) {
    struct Case {
        int readyAt;
        int framesWaited;
    };
    // Asked as the scene is built, then once a frame; at most half a second.
    for (const auto [readyAt, framesWaited] : {Case{1, 0}, Case{6, 5}, Case{1000, 15}}) {
        SCOPED_TRACE(readyAt);
        engine.scenes.change("one");
        runFrames(30);
        SlowPreloader preloader{readyAt};
        engine.scenes.preloadWith(&preloader);
        engine.scenes.change("two");
        runFrames(framesWaited);
        EXPECT_DOUBLE_EQ(roots().front()->alpha, 1);
        EXPECT_DOUBLE_EQ(roots().back()->alpha, 0);
        EXPECT_TRUE(engine.scenes.isChanging());

        runFrames(15);
        EXPECT_DOUBLE_EQ(roots().back()->alpha, 0.5);
        runFrames(15);
        EXPECT_FALSE(engine.scenes.isChanging());
        EXPECT_EQ(roots().size(), 1);
        // A scene that is not ready in time is asked once on building and on 14 frames; the
        // fifteenth ends the wait.
        EXPECT_EQ(preloader.asks, std::min(readyAt, 15));
        // The engine was given the address of a preloader that dies with this round.
        engine.scenes.preloadWith(nullptr);
    }
}

}  // namespace
}  // namespace plinkadoo
