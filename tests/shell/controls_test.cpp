/*
 * Sends touches to buttons on a bare stage and reads their alpha and a log of actions, then checks
 * where blocks of text place their lines. Every button stands at the same point, so the order in
 * which they are added decides which one lies on top.
 */
#include "shell/button.h"
#include "shell/textutil.h"
#include "support/rig.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;

class Buttons : public Rig {
protected:
    Control addButton(const std::string& name) {
        const Control control{&addSquare({100, 100}), &addSquare({100, 100})};
        onRelease(scope, control, Sound{}, note(name));
        return control;
    }
};

TEST_F(Buttons, DimUnderTheFingerAndActOnAReleaseInsideTheUnscaledBox) {
    const Control button = addButton("acted");
    // Halving the face must not shrink the touch area, which still reaches 50 units from the
    // centre: 150 is inside and 150.1 is outside.
    button.face->scale = 0.5;
    engine.touch(Phase::began, {100, 100});
    EXPECT_EQ(button.label->alpha, 0.5);
    engine.touch(Phase::moved, {150.1, 100});
    EXPECT_EQ(button.label->alpha, 1);
    engine.touch(Phase::ended, {150.1, 100});

    // A release on the button counts only if the touch also began there.
    engine.touch(Phase::began, {300, 300});
    engine.touch(Phase::ended, {100, 100});
    EXPECT_THAT(log, ElementsAre());

    engine.touch(Phase::began, {100, 100});
    engine.touch(Phase::ended, {150, 50});
    EXPECT_THAT(log, ElementsAre("acted"));
    EXPECT_EQ(button.face->alpha, 1);
}

TEST_F(Buttons, OfTwoThatOverlapOnlyTheUpperIsPressed) {
    const Control lower = addButton("lower");
    addButton("upper");
    tap({100, 100});
    EXPECT_THAT(log, ElementsAre("upper"));
    EXPECT_EQ(lower.face->alpha, 1);
}

using TextBlocks = Rig;

TEST_F(TextBlocks, StandAboutTheirOriginByTheirNumberOfLines) {
    const std::vector<double> expected[] = {{}, {0}, {-20, 0}, {-25, -5, 15}, {-40, -20, 0, 20}};
    for (const std::vector<double>& places : expected) {
        const std::vector<std::string> lines(places.size(), "line");
        std::vector<double> found;
        textutil::loopGroup(textutil::newCenteredMultilineText(engine.stage(), lines, {}, 20),
                            [&](DisplayObject& line) { found.push_back(line.position.y); });
        EXPECT_EQ(found, places);
    }
}

}  // namespace
}  // namespace plinkadoo
