#include "platform/offscreen.h"
#include "support/rig.h"

namespace plinkadoo {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

class Painting : public Rig {
protected:
    Color colorAt(Size screen, int x, int y) {
        Offscreen offscreen{screen, font};
        offscreen.paint(engine);
        return offscreen.pixel(x, y);
    }
    void putPicture(const std::string& file, Color color) {
        Rect& fill = engine.stage().addRect({1000, 1000}, {.fill = color}, {});
        Offscreen offscreen{{32, 48}, font};
        offscreen.paint(engine);
        offscreen.savePng(folder / file);
        fill.remove();
    }
};

TEST_F(Painting, PicksTheVariantByScaleAndFallsBackToASmallerOne) {
    putPicture("card.png", red);
    putPicture("card@2x.png", green);
    engine.stage().addImage({"card.png", {32, 48}}, {.anchor = anchors::topLeft});
    EXPECT_EQ(colorAt({479, 719}, 10, 10), red);
    EXPECT_EQ(colorAt({480, 720}, 10, 10), green);
    EXPECT_EQ(colorAt({960, 1440}, 10, 10), green);
    putPicture("card@4x.png", blue);
    EXPECT_EQ(colorAt({960, 1440}, 10, 10), blue);
}

TEST_F(Painting, ReachesTwentyUnitsIntoAWideScreensMarginAndNoFurther) {
    engine.stage().addRect({2000, 2000}, {.fill = red}, {});
    engine.stage().addImage({"missing.png", {2000, 2000}}, {});
    EXPECT_EQ(colorAt({800, 480}, 219, 240), black);
    EXPECT_EQ(colorAt({800, 480}, 220, 240), red);
    EXPECT_EQ(colorAt({800, 480}, 580, 240), black);
}

}  // namespace
}  // namespace plinkadoo
