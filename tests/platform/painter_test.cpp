#include <SDL_image.h>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "platform/offscreen.h"
#include "support/rig.h"

namespace plinkadoo {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

auto near(Color color) {
    return testing::AllOf(testing::Field(&Color::red, testing::DoubleNear(color.red, 0.01)),
                          testing::Field(&Color::green, testing::DoubleNear(color.green, 0.01)),
                          testing::Field(&Color::blue, testing::DoubleNear(color.blue, 0.01)));
}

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
    /// Red on the left, green on the right.
    void putHalves(const std::string& file, int width, int height) {
        const Surface bitmap{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
        const SDL_Rect left{0, 0, width / 2, height}, right{width / 2, 0, width / 2, height};
        SDL_FillRect(bitmap.get(), &left, SDL_MapRGB(bitmap->format, 255, 0, 0));
        SDL_FillRect(bitmap.get(), &right, SDL_MapRGB(bitmap->format, 0, 255, 0));
        IMG_SavePNG(bitmap.get(), (folder / file).c_str());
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

TEST_F(Painting, PicksTheVariantByTheSizeAtWhichThePictureIsDrawn) {
    putPicture("card.png", red);
    putPicture("card@2x.png", green);
    putPicture("card@4x.png", blue);
    Image& card = engine.stage().addImage({"card.png", {32, 48}}, {.position = {160, 240}});
    struct Case {
        Size screen;
        double scale;
        Color seen;
    };
    for (const auto& [screen, scale, seen] : {Case{{320, 480}, 1.4, red},
                                              {{320, 480}, 1.5, green},
                                              {{320, 480}, -3, blue},
                                              {{960, 1440}, 0.4, red},
                                              {{960, 1440}, 0.5, green},
                                              {{1280, 1920}, 0.7, green}}) {
        card.scale = scale;
        EXPECT_EQ(colorAt(screen, static_cast<int>(screen.width / 2), static_cast<int>(screen.height / 2)), seen)
            << screen.width << " " << scale;
    }
}

TEST_F(Painting, CutsASheetsFrameWhateverPixelsItsFileHas) {
    for (const int pixelsPerUnit : {1, 3}) {
        putHalves("halves.png", 40 * pixelsPerUnit, 20 * pixelsPerUnit);
        FrameList list{
            .frames = {{.textureRect = {20, 0, 20, 20}, .spriteSourceSize = {20, 20}, .spriteTrimmed = false}},
            .sheet = {40, 20}};
        auto& sprite = engine.stage().add<Sprite>({.position = {160, 240}, .scale = 10},
                                                  SpriteSet{}.addFrames(ImageSheet{"halves.png", list}, {1}));
        EXPECT_EQ(colorAt({320, 480}, 61, 240), green) << pixelsPerUnit;
        EXPECT_EQ(colorAt({320, 480}, 259, 240), green) << pixelsPerUnit;
        sprite.remove();
    }
}

TEST_F(Painting, AFadingGroupFadesAsOnePictureParticlesAndAll) {
    putPicture("dot.png", white);
    Group& group = engine.stage().addGroup({.alpha = 0.5});
    group.addRect({200, 200}, {.fill = red}, {.position = {100, 100}});
    group.addRect({50, 50}, {.fill = green}, {.position = {100, 100}});
    Emitter& emitter = scope.particles().addEmitter(group, "E", {.position = {250, 100}});
    emitter.attach({.type = std::make_shared<ParticleType>(ParticleType{.picture = {"dot.png", {32, 48}}})});
    emitter.fire();
    // The red square that the green one covers stays covered, and the particle fades once, with its group.
    EXPECT_THAT(colorAt({320, 480}, 100, 100), near({0, 0.5, 0}));
    EXPECT_THAT(colorAt({320, 480}, 30, 100), near({0.5, 0, 0}));
    EXPECT_THAT(colorAt({320, 480}, 250, 100), near({0.5, 0.5, 0.5}));
}

TEST_F(Painting, AFadingGroupInAFadingGroupFadesByBoth) {
    Group& outer = engine.stage().addGroup({.alpha = 0.5});
    outer.addRect({320, 480}, {.fill = red}, {.position = {160, 240}});
    Group& inner = outer.addGroup({.alpha = 0.5});
    inner.addRect({50, 50}, {.fill = green}, {.position = {100, 100}});
    inner.addRect({50, 50}, {.fill = blue}, {.position = {200, 100}});
    EXPECT_THAT(colorAt({320, 480}, 30, 300), near({0.5, 0, 0}));
    EXPECT_THAT(colorAt({320, 480}, 100, 100), near({0.25, 0.25, 0}));
    EXPECT_THAT(colorAt({320, 480}, 200, 100), near({0.25, 0, 0.25}));
}

TEST_F(Painting, AGroupOfOneVisibleOpaquePictureFades) {
    putPicture("card.png", red);
    engine.stage().addRect({320, 480}, {.fill = green}, {.position = {160, 240}});
    Group& group = engine.stage().addGroup({.alpha = 0.5});
    group.addImage({"card.png", {32, 48}}, {.position = {160, 240}});
    group.addRect({10, 10}, {.fill = blue}, {.position = {160, 240}, .visible = false});
    EXPECT_THAT(colorAt({320, 480}, 160, 240), near({0.5, 0.5, 0}));
}

TEST_F(Painting, AFrameAtASheetsCornerIsNotTheWholeSheet) {
    putHalves("halves.png", 40, 20);
    engine.stage().addImage({"halves.png", {40, 20}}, {.position = {160, 100}, .scale = 4});
    FrameList list{.frames = {{.textureRect = {0, 0, 20, 20}, .spriteSourceSize = {20, 20}, .spriteTrimmed = false}},
                   .sheet = {40, 20}};
    engine.stage().add<Sprite>({.position = {160, 300}, .scale = 4},
                               SpriteSet{}.addFrames(ImageSheet{"halves.png", list}, {1}));
    EXPECT_EQ(colorAt({320, 480}, 190, 300), red);
}

TEST_F(Painting, LightAddsOverTheDarkAndTendsToItsOwnColourNotToWhite) {
    putPicture("dot.png", white);
    const ParticleType light{
        .picture = {"dot.png", {32, 48}}, .opacity = {.start = 0.5}, .blend = Blend::additive, .color = {1, 0.6, 0.5}};
    for (const auto& [count, seen] : {std::pair{1, Color{0.5, 0.3, 0.25}}, {20, Color{1, 0.6, 0.5}}}) {
        Emitter& emitter = scope.particles().addEmitter(engine.stage(), "E", {.position = {160, 240}});
        emitter.attach({.type = std::make_shared<ParticleType>(light), .rate = count});
        emitter.fire();
        const Color found = colorAt({320, 480}, 160, 240);
        EXPECT_NEAR(found.red, seen.red, 0.02) << count;
        EXPECT_NEAR(found.green, seen.green, 0.02) << count;
        EXPECT_NEAR(found.blue, seen.blue, 0.02) << count;
        scope.particles().clear();
    }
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
