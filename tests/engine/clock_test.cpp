/*
 * Tests timers, frame handlers and fades on the rig's clock of 30 frames a second, with the log
 * giving the order in which handlers ran. Due timers run before the frame handlers of the same
 * frame.
 */
#include "support/rig.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;
using Clocks = Rig;

TEST_F(Clocks, TimersFireInTheFirstFrameAtOrAfterTheirTimeByDueTimeThenByStart) {
    scope.after(101ms, note("late"));
    scope.after(100ms, note("first of two"));
    scope.after(100ms, note("second of two"));
    scope.after(90ms, note("early"));
    scope.everyFrame(note("frame"));
    // The frames fall at about 33, 67, 100 and 133ms, so 90ms and 100ms share the third and 101ms
    // waits for the fourth.
    runFrames(4);
    EXPECT_THAT(log, ElementsAre("frame", "frame", "early", "first of two", "second of two", "frame", "late", "frame"));
}

TEST_F(Clocks, ATimerMayCancelAnotherOrStartOneForTheNextFrame) {
    Timer doomed;
    scope.after(1ms, [&] {
        scope.cancel(doomed);
        scope.after(0ms, note("next frame"));
    });
    doomed = scope.after(2ms, note("cancelled"));
    runFrames(1);
    EXPECT_THAT(log, ElementsAre());
    runFrames(1);
    EXPECT_THAT(log, ElementsAre("next frame"));
}

TEST_F(Clocks, AHandlerMayDestroyItsOwnScopeAndAddHandlersMidFrame) {
    auto own = std::make_unique<Scope>(engine);
    // The string is too long for its inner buffer, so reading it after the reset needs the handler
    // itself to be alive still.
    own->everyFrame([&, entry = std::string(40, 'x')] {
        own.reset();
        for (int i = 0; i < 100; ++i) scope.everyFrame([] {});
        scope.everyFrame(note("added"));
        log.push_back(entry.substr(0, 1));
    });
    own->everyFrame(note("ended with its scope"));
    own->addInner().after(50ms, note("ended with the outer scope"));
    runFrames(2);
    EXPECT_THAT(log, ElementsAre("x", "added"));
}

TEST_F(Clocks, AFadeRunsFromTheCurrentAlphaAndReplacesTheOneBefore) {
    Rect& square = addSquare({});
    square.fadeTo(0, 1000ms);
    runFrames(15);
    EXPECT_DOUBLE_EQ(square.alpha, 0.5);
    // From 0.5, three of six frames lead halfway to 1.
    square.fadeTo(1, 200ms);
    runFrames(3);
    EXPECT_DOUBLE_EQ(square.alpha, 0.75);
    runFrames(30);
    EXPECT_EQ(square.alpha, 1);
}

}  // namespace
}  // namespace plinkadoo
