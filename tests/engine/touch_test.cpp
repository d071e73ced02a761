/*
 * Tests which objects a touch reaches and in what order. Targets log their name and a letter for
 * the phase; they share one place, with later ones on top. A touch goes down the pile until it is
 * consumed, but once a handler takes the focus, the following phases go to that object alone.
 */
#include "support/rig.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;

class Touches : public Rig {
protected:
    /// Logs the name and the first letter of each phase.
    Rect& addTarget(
        const std::string& name, const TouchHandler& also = [](Touch&) {}) {
        Rect& square = addSquare({100, 100});
        scope.onTouch(square, [this, name, also](Touch& touch) {
            // Runs first, so a handler that removes its own object must still be able to log
            // afterwards.
            also(touch);
            log.push_back(name + ' ' + "bmec"[static_cast<int>(touch.phase)]);
        });
        return square;
    }
    static void grab(Touch& touch) { touch.takeFocus(); }
};

TEST_F(Touches, GoFromTheTopDownPastWhatCannotBeSeenUntilConsumed) {
    addTarget("beneath");
    addTarget("consumer", [](Touch& touch) { touch.consume(); });
    addTarget("hidden").visible = false;
    addTarget("transparent").alpha = 0;
    addTarget("shrunk").scale = 0.5;
    engine.stage().addGroup({.alpha = 0}).insert(addTarget("in a transparent group"));
    addTarget("top");
    // Within a full-sized square at (100, 100), but outside the one at half scale.
    engine.touch(Phase::began, {150, 150});
    EXPECT_THAT(log, ElementsAre("top b", "consumer b"));
}

TEST_F(Touches, TheFocusGetsTheRestOfTheTouchAloneAndASecondDownCancelsIt) {
    addTarget("beneath");
    addTarget("holder", grab);
    engine.touch(Phase::moved, {100, 100});
    engine.touch(Phase::began, {100, 100});
    engine.touch(Phase::moved, {300, 300});
    // This second down falls on no target but cancels the focus, so the end is again sent by
    // position.
    engine.touch(Phase::began, {300, 300});
    engine.touch(Phase::ended, {100, 100});
    EXPECT_THAT(log, ElementsAre("holder b", "beneath b", "holder m", "holder c", "holder e", "beneath e"));
}

TEST_F(Touches, AHandlerMayRemoveItsOwnObjectAndThoseBeneathAndTheFocusEndsWithIt) {
    addTarget("survivor");
    Rect& victim = addTarget("victim");
    Rect* self = nullptr;
    // Takes self by reference, as it is set only once addTarget has returned.
    self = &addTarget("remover", [&](Touch& touch) {
        touch.takeFocus();
        victim.remove();
        self->remove();
    });
    tap({100, 100});
    EXPECT_THAT(log, ElementsAre("remover b", "survivor b", "survivor e"));
}

TEST_F(Touches, ArriveInTheCoordinatesOfATurnedGroup) {
    Rect& bar = engine.stage().addGroup({.position = {320, 0}, .rotation = 90}).addRect({200, 10}, {}, {{240, 30}});
    Vec touched;
    scope.onTouch(bar, [&](Touch& touch) { touched = touch.point; });
    // From the group's origin this is (-30, 330), which a quarter turn back makes (330, 30),
    // inside the bar; the second tap becomes (30, 80) and misses.
    tap({290, 330});
    tap({240, 30});
    EXPECT_NEAR(touched.x, 330, 1e-9);
    EXPECT_NEAR(touched.y, 30, 1e-9);
}

TEST_F(Touches, AnAlertCancelsTheTouchTakesAllOthersAndQueuesBehindTheOneShown) {
    addTarget("scene", grab);
    engine.onKey([this](const KeyEvent&) { return note("key")(), true; });
    engine.touch(Phase::began, {100, 100});
    engine.alerts.show({"First", "A message", {{"Okay", note("first answered")}}});
    engine.alerts.show({"Second", "A message", {{"No", note("no")}, {"Yes", note("yes")}}});
    engine.touch(Phase::ended, {100, 100});
    tap({100, 100});

    // Closes the first alert without its button's handler and without reaching the key listener.
    engine.key({"back", KeyPhase::down});
    ASSERT_EQ(engine.alerts.shown()->title, "Second");
    constexpr Vec yes{220, 275};
    engine.touch(Phase::began, yes);
    // Let go off the button, so the press does not count.
    engine.touch(Phase::ended, {100, 275});
    tap(yes);
    EXPECT_THAT(log, ElementsAre("scene b", "scene c", "yes"));
    EXPECT_EQ(engine.alerts.shown(), nullptr);
}

}  // namespace
}  // namespace plinkadoo
