// A toddler at the controls. TODDLER_SEED and TODDLER_MINUTES (simulated, for each scene) choose another or a longer
// run.

#include <cstdlib>
#include <iostream>

#include "scenes/scene_table.h"
#include "support/player.h"

namespace plinkadoo {
namespace {

// A value that is set but does not start with a number makes std::stoi throw, which fails the
// test.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

// Plays one scene with random moves and checks that the star count never falls and that a lesson
// can still be finished after the chaos. The seed in the options determines the moves, so a
// failing run can be repeated.
class Toddler {
public:
    Toddler(const SimulatorOptions& options) : child_(options), random_(options.seed), scene_(options.scene) {}

    void playFor(Frames time) {
        // Time is counted in simulated frames. The failure check is needed because an ASSERT in a
        // helper leaves only that helper.
        while (Frames{child_.frame()} < time && !testing::Test::HasFailure()) {
            for (int moves = random_.whole(1, 400); moves > 0; --moves) makeAMove();
            child_.simulator().draw();
            calmDown();
            if (child_.scene().starts_with("learn") && random_.oneIn(2)) finishTheLesson();
            // Moves may lead out to the title, where the run would no longer test its own scene.
            if (child_.scene() == "title") child_.engine().scenes.change(scene_);
        }
    }

private:
    /// Mostly on something, and now and then the right key, so that the play gets deep into a lesson.
    Vec somewhere() {
        // A third of the places are the right key, a sixth are random points, some beyond the
        // edges of the screen, and the remaining half are centres of objects.
        if (random_.oneIn(3)) return child_.rightKey();
        if (random_.oneIn(4)) return {random_.between(-40, 360), random_.between(-120, 600)};
        return random_.pick(child_.simulator().objects()).centre;
    }

    void makeAMove() {
        Engine& engine = child_.engine();
        // Of 200 moves, 50 are taps, 20 cancelled taps and 60 single touch phases; one goes back
        // and one raises an alert. The other 68 answer an alert if one is shown, or else let time
        // pass.
        const int move = random_.whole(1, 200);
        if (move <= 50) {
            child_.tap(somewhere());
        } else if (move <= 70) {
            child_.tapCancelled(somewhere());
        } else if (move <= 130) {
            // Phases come in no sensible order, such as an end without a beginning.
            engine.touch(static_cast<Phase>(random_.whole(0, 3)), somewhere());
        } else if (move <= 131) {
            child_.back();
        } else if (move <= 132) {
            engine.alerts.show({"Battery low", "", {{"Okay"}}});
        } else if (const Alert* alert = engine.alerts.shown()) {
            // Buttons count from 1, and 0 closes the alert without choosing one, so both ends of
            // the range are valid.
            engine.alerts.answer(random_.whole(0, static_cast<int>(alert->buttons.size())));
        } else {
            child_.frames(random_.whole(1, random_.oneIn(3) ? 200 : 10));
        }
        ASSERT_GE(child_.stars(), stars_);
        stars_ = child_.stars();
    }

    void calmDown() {
        // A finger left down by the last move would disturb the steps that follow.
        child_.engine().cancelTouch();
        while (child_.engine().alerts.shown()) child_.engine().alerts.answer(0);
        child_.wait(2s);
    }

    /// Does whatever the lesson may be waiting for: an answer, the choice of a show, or the stars.
    void finishTheLesson() {
        for (int turn = 0; turn < 60 && child_.stars() == stars_; ++turn) {
            child_.wait(8s);
            child_.tap(child_.rightKey());
            child_.tap(keys::penguin);
            // The ten stars stand 32 units apart, from x = 17 to x = 305.
            for (int star = 0; star < 10 && child_.sees("nightback.png"); ++star) child_.tap({17.0 + 32 * star, 20});
        }
        ASSERT_EQ(child_.stars(), stars_ + 10) << "the lesson cannot be finished in " << child_.scene();
        stars_ = child_.stars();
    }

    Player child_;
    Random random_;
    std::string scene_;
    std::int64_t stars_ = 0;
};

Names allScenes() {
    Names names;
    for (const auto& entry : sceneTable()) names.push_back(entry.first);
    return names;
}

using Toddlers = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(All, Toddlers, testing::ValuesIn(allScenes()), [](const auto& test) { return test.param; });

TEST_P(Toddlers, CannotBreakIt) {
    const int seed = fromEnvironment("TODDLER_SEED", 1);
    const Frames each = Frames{std::chrono::minutes{fromEnvironment("TODDLER_MINUTES", 28)}} / std::ssize(storesByName);
    // Each store uses one number, so runs with neighbouring values of TODDLER_SEED never share a
    // seed: with n stores, 1 covers n to 2n - 1 and 2 starts at 2n.
    std::uint64_t run = seed * storesByName.size();
    for (const auto& [name, store] : storesByName) {
        // Before the run, so that it is there after a crash too.
        std::cout << "TODDLER_SEED=" << seed << ", store " << name << std::endl;
        Toddler{{.scene = GetParam(), .store = store, .seed = run++, .screen = {160, 240}}}.playFor(each);
    }
}

}  // namespace
}  // namespace plinkadoo
