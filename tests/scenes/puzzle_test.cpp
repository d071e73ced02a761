/*
 * Drags pieces of one puzzle from the tray to the board, then follows the finale that starts once
 * all four are in place. Targets, tray places and touch points share the scene's units, and the
 * finale is timed in frames from the last piece's drop. Each test starts with a new puzzle.
 */
#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Puzzles : public testing::Test {
protected:
    void drag(const std::string& piece, Vec to, Phase ending = Phase::ended) {
        child->down(child->see(piece).centre);
        child->move(to);
        // The ending goes straight to the engine, as it may be a cancelled touch instead of a
        // lifted finger.
        child->engine().touch(ending, to);
    }
    void solve() {
        drag("sun.png", {280, 426});
        drag("bullpiece1.png", {86, 328});
        drag("window1.png", {216, 256});
        drag("sign.png", {113, 189});
    }
    bool isInTray(const std::string& piece, Vec tray) {
        return Bounds::around(tray, {2, 2}).contains(child->see(piece).centre);
    }

    std::unique_ptr<Player> child = Player::in("puzzle1");
};

TEST_F(Puzzles, APieceSnapsInWithinTwentyUnitsAndOtherwiseGlidesHome) {
    drag("window1.png", {236, 256});
    EXPECT_THAT(child->listen(1s), ElementsAre(heard(0ms, "boing2.wav"), heard(0ms, "return1.wav")));
    EXPECT_TRUE(isInTray("window1.png", {205, 42}));
    EXPECT_EQ(child->see("window1.png").scale.x, 0.7);

    // Off by 19.9 each way, which is 28.1 in a straight line: the limit of 20 holds for x and y
    // apart. The drop above, off by exactly 20 in x, fails.
    drag("window1.png", {235.9, 236.1});
    EXPECT_THAT(child->listen(1s), ElementsAre(heard(0ms, "boing2.wav"), heard(0ms, "chime.wav")));
    EXPECT_EQ(child->see("window1.png").scale.x, 1);
    // A piece in place no longer follows a drag.
    drag("window1.png", {100, 100});
    EXPECT_EQ(child->see("window1.png").centre, (Vec{216, 256}));
}

TEST_F(Puzzles, ACancelledPieceStaysUnlessItIsOutOfReach) {
    drag("sign.png", {200, 400}, Phase::cancelled);
    drag("sun.png", {-80, 700}, Phase::cancelled);
    child->wait(3s);
    EXPECT_EQ(child->see("sign.png").centre, (Vec{200, 400}));
    EXPECT_TRUE(isInTray("sun.png", {65, 42}));
}

TEST_F(Puzzles, TheFinaleRocksTheSunAndDrivesUntilFrame606) {
    solve();
    EXPECT_TRUE(child->hasHeard("applause.wav") && !child->sees("bullpiece1.png"));
    const std::int64_t start = child->frame();
    for (const auto& [frame, rotation] : {std::pair{15, 135}, {45, 51}, {74, 138}, {251, 147}, {280, 63}, {281, 90}}) {
        // The table counts from the start, so only the difference is run: from 15 to 45 that is 30
        // frames.
        child->frames(start + frame - child->frame());
        EXPECT_EQ(child->see("sun.png").rotation, rotation) << frame;
    }
    child->framesUntil([&] { return child->see("bulldozersm@2x.png").centre.y == 43; });
    EXPECT_EQ(child->frame() - start, 606);
    child->wait(1s);
    EXPECT_EQ(child->see("bulldozersm@2x.png").centre.y, 43);
    EXPECT_EQ(child->all("bubble.png").size(), 20);
}

TEST_F(Puzzles, BubblesPopUntilTheBackControlIsUsed) {
    solve();
    child->wait(4s);
    child->tap(child->all("bubble.png").at(0).centre);
    EXPECT_THAT(child->listen(), ElementsAre(heard(0ms, "pop.wav")));

    // The finger lifts 69 units to the right of where it went down, and the control still works.
    child->down({19, 443});
    child->up({88, 443});
    child->tap(child->all("bubble.png").at(1).centre);
    EXPECT_THAT(child->listen(200ms), IsEmpty());
    EXPECT_EQ(child->scene(), "title");
}

}  // namespace
}  // namespace plinkadoo
