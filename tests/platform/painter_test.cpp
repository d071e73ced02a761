/*
 * Paints scenes built on the rig's engine and checks the pixels that come out. Tests mostly write
 * small PNG files into the rig's folder, put them on the stage and read single pixels from an
 * Offscreen, which draws on the CPU; two also paint through an SDL renderer. Those about redrawing
 * keep one surface and one painter over several frames and hold each frame against a screen drawn
 * whole. Positions are in units of a scene of 320 by 480, so a screen of 960 by 1440 shows a unit
 * as three pixels, and a wider one has margins at its sides.
 */
#include <array>
#include <cmath>
#include <set>
#include <thread>

#include <SDL_image.h>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "platform/bitmaps.h"
#include "platform/offscreen.h"
#include "support/rig.h"

namespace plinkadoo {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

// The margin is needed because a channel has 256 steps: a half comes out as 127 or 128 of 255,
// which is 0.498 or 0.502.
auto near(Color color) {
    return testing::AllOf(testing::Field(&Color::red, testing::DoubleNear(color.red, 0.01)),
                          testing::Field(&Color::green, testing::DoubleNear(color.green, 0.01)),
                          testing::Field(&Color::blue, testing::DoubleNear(color.blue, 0.01)));
}

class Painting : public Rig {
protected:
    // Makes a new Offscreen for each call, so a picture file written between two calls is seen by
    // the second.
    Color colorAt(Size screen, int x, int y) {
        Offscreen offscreen{screen, font};
        offscreen.paint(engine);
        return offscreen.pixel(x, y);
    }
    // Lets the engine draw the file: a rect far larger than the screen covers what the stage
    // holds, is painted and saved, and goes again. The file has 32 by 48 pixels whatever its name,
    // "@2x" included, so a test tells variants apart by colour and not by sharpness.
    void putPicture(const std::string& file, Color color) {
        Rect& fill = engine.stage().addRect({1000, 1000}, {.fill = color}, {});
        Offscreen offscreen{{32, 48}, font};
        offscreen.paint(engine);
        offscreen.savePng(folder / file);
        // Left in place, it would cover part of the scene that the test builds next.
        fill.remove();
    }
    /// How many pixels of a screen drawn frame after frame differ from the screen drawn whole.
    int differingFromWhole(const SDL_Surface& kept) {
        Offscreen whole{{1.0 * kept.w, 1.0 * kept.h}, font};
        whole.paint(engine);
        int differing = 0;
        for (int y = 0; y < kept.h; ++y) {
            for (int x = 0; x < kept.w; ++x) {
                SDL_Color c{};
                SDL_GetRGB(static_cast<const Uint32*>(kept.pixels)[y * kept.w + x], kept.format, &c.r, &c.g, &c.b);
                differing += Color{c.r / 255.0, c.g / 255.0, c.b / 255.0} != whole.pixel(x, y);
            }
        }
        return differing;
    }
    /// Red on the left, green on the right.
    void putHalves(const std::string& file, int width, int height) {
        // The width has to be even: 40 gives columns 0 to 19 red and 20 to 39 green, while an odd
        // one would leave its last column unfilled.
        const Surface bitmap{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
        const SDL_Rect left{0, 0, width / 2, height}, right{width / 2, 0, width / 2, height};
        SDL_FillRect(bitmap.get(), &left, SDL_MapRGB(bitmap->format, 255, 0, 0));
        SDL_FillRect(bitmap.get(), &right, SDL_MapRGB(bitmap->format, 0, 255, 0));
        IMG_SavePNG(bitmap.get(), (folder / file).c_str());
    }
};

/// Pictures with soft edges, colour and see-through parts, which turn, scale, tint and fade.
class Busy : public Painting {
protected:
    /// Each pixel's colour, straight, from its place in units of the picture's width and height.
    void putPattern(const std::string& file, int width, int height, bool opaque,
                    const std::function<SDL_Color(double, double)>& colour) {
        const Surface bitmap{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                            opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Taken at the pixel's middle, so that the pattern is even on both sides: over 64
                // pixels x runs from 0.008 to 0.992.
                const SDL_Color c = colour((x + 0.5) / width, (y + 0.5) / height);
                static_cast<Uint32*>(bitmap->pixels)[y * width + x] = SDL_MapRGBA(bitmap->format, c.r, c.g, c.b, c.a);
            }
        }
        IMG_SavePNG(bitmap.get(), (folder / file).c_str());
    }

    void build() {
        // Relies on toByte to keep within a byte: in the corners of the glow the fraction is about
        // -0.39, and in the middle of the card it is nearly 8.
        const auto byte = [](double fraction) { return toByte(fraction); };
        putPattern("backdrop.png", 160, 240, true, [&](double x, double y) {
            return SDL_Color{byte(x), byte(y), byte(0.5 + 0.5 * std::sin(10 * x * y)), 255};
        });
        putPattern("glow.png", 64, 64, false, [&](double x, double y) {
            return SDL_Color{255, 255, 255, byte(1 - 2 * std::hypot(x - 0.5, y - 0.5))};
        });
        // White, as a particle's picture is, and unlike itself at any turn.
        putPattern("flare.png", 48, 48, false, [&](double x, double y) {
            // An oval twice as wide as it is high, and its strength grows from 0.3 on the left to
            // 1 on the right, so even half a turn shows.
            return SDL_Color{255, 255, 255, byte((1 - 2 * std::hypot(x - 0.5, 2 * (y - 0.5))) * (0.3 + 0.7 * x))};
        });
        putPattern("card.png", 64, 48, false, [&](double x, double y) {
            // The distance to the nearest side, times 16: the card is opaque from a sixteenth of
            // its size inwards, which is 4 pixels from the left and 3 from the top.
            const double edge = std::min({x, 1 - x, y, 1 - y}) * 16;
            return SDL_Color{byte(x), byte(1 - x), byte(y), byte(edge)};
        });
        engine.stage().addImage({"backdrop.png", {360, 540}}, {.position = {160, 240}});
        // Twelve cards go through the mixtures: scale across from 0.5 to 2.15, every third one
        // mirrored, turns from 0 to 341 degrees and alpha from 1 down to 0.23.
        for (int i = 0; i < 12; ++i) {
            engine.stage().addImage({"card.png", {64, 48}}, {.position = {40.0 + 24 * i, 60.0 + 30 * (i % 4)},
                                                             .scale = {0.5 + 0.15 * i, i % 3 == 0 ? -1.0 : 1.0},
                                                             .rotation = 31.0 * i,
                                                             .alpha = 1 - 0.07 * i});
        }
        // As a landscape screen turns a scene.
        engine.stage().addImage({"card.png", {64, 48}}, {.position = {250, 420}, .scale = {1.7, -1.3}, .rotation = 90});
        engine.stage().addImage({"backdrop.png", {60, 90}}, {.position = {60, 420}, .rotation = -90});
        engine.stage().addImage({"card.png", {64, 48}}, {.position = {160, 440}, .scale = 1.5, .rotation = 180});
        Group& fading = engine.stage().addGroup({.alpha = 0.6});
        fading.addImage({"backdrop.png", {100, 100}}, {.position = {100, 330}, .rotation = 20});
        fading.addRect({120, 60}, {.fill = {0.2, 0.4, 0.9}, .cornerRadius = 12}, {.position = {200, 360}});
        const ParticleType light{.picture = {"glow.png", {32, 32}},
                                 .speed = 60,
                                 .directionVariation = 360,
                                 .opacity = {.start = 0.4, .variation = 0.3},
                                 .scale = {.start = 1, .variation = 0.8},
                                 .rotationVariation = 360,
                                 .blend = Blend::additive,
                                 .color = {1, 0.5, 0.2}};
        // A copy, so that the changes below leave the additive light as it is; both kinds of
        // blending are then in the scene.
        ParticleType paint = light;
        paint.picture = {"card.png", {64, 48}};
        paint.blend = Blend::paint;
        paint.color = {0.3, 0.9, 0.6};
        // Magnified some four times, turned along its way for its life, and faint, as a firework's sparks are.
        ParticleType spark = light;
        spark.picture = {"flare.png", {24, 24}};
        spark.opacity = {.start = 0.1, .variation = 0.8};
        spark.speed = 40;
        spark.scale = {.start = 3, .variation = 1};
        spark.turnsAlongPath = true;
        Emitter& emitter = scope.particles().addEmitter(engine.stage(), "E", {.position = {160, 240}});
        emitter.attach({.type = std::make_shared<ParticleType>(light), .rate = 60});
        emitter.attach({.type = std::make_shared<ParticleType>(paint), .rate = 20});
        emitter.attach({.type = std::make_shared<ParticleType>(spark), .rate = 6});
        emitter.fire();
        // Spreads the particles out before the first paint. Nothing advances them afterwards, so
        // each painter and each screen size gets the same moment.
        for (int frame = 0; frame < 20; ++frame) scope.particles().advance();
    }
};

// What the CPU draws is held against SDL's own software renderer, which drew every frame before, where that blends
// aright: what is see-through in a fading group it faded twice. They differ by more than a shade only at edges.
TEST_F(Busy, DrawsWhatSdlsSoftwareRendererDrewToTheEye) {
    build();
    for (const Size screen : {Size{640, 960}, Size{1920, 1080}}) {
        const int width = static_cast<int>(screen.width), height = static_cast<int>(screen.height);
        Offscreen drawn{screen, font};
        drawn.paint(engine);
        const Surface bitmap{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)};
        const Renderer renderer{SDL_CreateSoftwareRenderer(bitmap.get())};
        Painter{*renderer, font}.paint(engine);
        // SDL may hold drawing commands back in a queue; they have to reach the bitmap before its
        // pixels are read.
        SDL_RenderFlush(renderer.get());
        const auto reference = [&](int x, int y) {
            SDL_Color c{};
            SDL_GetRGB(static_cast<const Uint32*>(bitmap->pixels)[y * width + x], bitmap->format, &c.r, &c.g, &c.b);
            return std::array<int, 3>{c.r, c.g, c.b};
        };
        const auto step = [&](int x, int y) {
            // How far the reference moves within two pixels: at an edge, by much.
            int most = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    // Clamped, so that at the border a neighbour beyond the screen becomes one on
                    // it, and no pixel outside the bitmap is read.
                    const auto a = reference(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1));
                    const auto b = reference(x, y);
                    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[c] - b[c]));
                }
            }
            return most;
        };
        double total = 0;
        int apart = 0, offEdges = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color found = drawn.pixel(x, y);
                const auto expected = reference(x, y);
                int most = 0;
                for (int c = 0; c < 3; ++c) {
                    // Brings the fraction back to 0 to 255, the unit of the reference.
                    const int channel = toByte(std::array{found.red, found.green, found.blue}[c]);
                    // Summed before the small differences are let pass below, so a slight shift
                    // over the whole screen still raises the mean.
                    total += std::abs(channel - expected[c]);
                    most = std::max(most, std::abs(channel - expected[c]));
                }
                if (most <= 8) continue;
                ++apart;
                // A difference is put down to an edge if the reference itself moves by at least
                // half as much nearby: one of 20 needs a step of 10, and with a step of 9 it
                // counts as off the edges.
                if (2 * step(x, y) < most) ++offEdges;
            }
        }
        // Averaged over the three channels of each pixel, so the limit of 1 is one level in 255.
        const double mean = total / (3.0 * width * height);
        EXPECT_LE(mean, 1.0) << width << " mean " << mean << ", " << apart << " pixels apart";
        EXPECT_EQ(offEdges, 0) << width << ": " << apart << " pixels apart";
    }
}

TEST_F(Painting, PicksTheVariantByScaleAndFallsBackToASmallerOne) {
    putPicture("card.png", red);
    putPicture("card@2x.png", green);
    engine.stage().addImage({"card.png", {32, 48}}, {.anchor = anchors::topLeft});
    // The change comes halfway between the variants. 479 pixels for 320 units is a scale of 1.497
    // and still takes the plain file, 480 is 1.5 and takes "@2x". At a scale of 3 "@4x" is due,
    // but "@2x" serves until that file is there.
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
    // The screen's scale times the picture's own decides, without its sign: 1.4 stays below 1.5,
    // and -3 is as large as 3. On the screen of 960 a scale of 0.4 makes 1.2 and 0.5 makes 1.5; on
    // that of 1280, 0.7 makes 2.8, short of the 3 where "@4x" begins.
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

TEST_F(Painting, AReadiedGroupIsDecodedInTheBackgroundAndDrawnAsIfLoadedAtOnce) {
    putPicture("card.png", red);
    putPicture("card@2x.png", green);
    putHalves("halves.png", 40, 20);
    // The card at twice its size needs the "@2x" file. The sprite is cut from the right half of
    // its sheet and covers 160 to 240 across, so two of the points compared below fall on its
    // green.
    const auto build = [&](double alpha) -> Group& {
        Group& scene = engine.stage().addGroup({.alpha = alpha});
        scene.addImage({"card.png", {32, 48}}, {.position = {100, 100}, .scale = 2});
        scene.add<Sprite>(
            {.position = {200, 300}, .scale = 4},
            SpriteSet{}.addFrames(
                {"halves.png",
                 {.frames = {{.textureRect = {20, 0, 20, 20}, .spriteSourceSize = {20, 20}, .spriteTrimmed = false}},
                  .sheet = {40, 20}}},
                {1}));
        return scene;
    };
    Offscreen atOnce{{320, 480}, font};
    Group& shown = build(1);
    // Painted without being readied first, this is the picture that both passes below have to
    // match.
    atOnce.paint(engine);
    shown.remove();

    // Drawn as soon as asked, and again once the background is done with all of it.
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits);
        Offscreen readied{{320, 480}, font};
        readied.paint(engine);
        // Built at alpha 0, so that it can be readied before it is seen.
        Group& scene = build(0);
        EXPECT_FALSE(readied.preloader().ready(scene));
        // Asks again until the background is done, and fails the test after a thousand tries
        // rather than hang. The pass that does not wait skips this and paints while decoding may
        // still be going on.
        for (int asks = 0; waits && !readied.preloader().ready(scene); ++asks) {
            ASSERT_LT(asks, 1000);
            std::this_thread::sleep_for(1ms);
        }
        scene.alpha = 1;
        readied.paint(engine);
        for (const auto [x, y] : {SDL_Point{100, 100}, {60, 100}, {190, 300}, {230, 300}, {10, 10}}) {
            EXPECT_EQ(readied.pixel(x, y), atOnce.pixel(x, y)) << x << " " << y;
        }
        // Equal pixels alone could both be wrong; green shows that the larger variant was picked
        // for a group readied while invisible.
        EXPECT_EQ(readied.pixel(100, 100), green);
        scene.remove();
    }
}

TEST_F(Painting, APictureFadedOutForAWhileIsKeptButOneThatLeftIsLetGo) {
    putPicture("card.png", red);
    putPicture("other.png", green);
    Image& card = engine.stage().addImage({"card.png", {32, 48}}, {.position = {100, 100}});
    Image& other = engine.stage().addImage({"other.png", {32, 48}}, {.position = {200, 100}});
    Offscreen offscreen{{320, 480}, font};
    offscreen.paint(engine);
    // This one stays on the stage unseen, while the other leaves it.
    card.alpha = 0;
    other.remove();
    // Long after either showed, with their files gone, only the one still held shows again.
    for (int frame = 0; frame < 20 * 30; ++frame) {
        runFrames(1);
        offscreen.paint(engine);
    }
    // With the files gone, a picture can come only from what the Offscreen still holds: the card
    // shows red, and the other has nothing to load and leaves its place black.
    std::filesystem::remove(folder / "card.png");
    std::filesystem::remove(folder / "other.png");
    card.alpha = 1;
    engine.stage().addImage({"other.png", {32, 48}}, {.position = {200, 100}});
    offscreen.paint(engine);
    EXPECT_EQ(offscreen.pixel(100, 100), red);
    EXPECT_EQ(offscreen.pixel(200, 100), black);
}

TEST_F(Painting, CutsASheetsFrameWhateverPixelsItsFileHas) {
    // The frame is given in the sheet's units, 40 by 20, and not in pixels. In the file three
    // times as large, 120 by 60, its left edge at 20 has to become pixel 60.
    for (const int pixelsPerUnit : {1, 3}) {
        putHalves("halves.png", 40 * pixelsPerUnit, 20 * pixelsPerUnit);
        FrameList list{
            .frames = {{.textureRect = {20, 0, 20, 20}, .spriteSourceSize = {20, 20}, .spriteTrimmed = false}},
            .sheet = {40, 20}};
        auto& sprite = engine.stage().add<Sprite>({.position = {160, 240}, .scale = 10},
                                                  SpriteSet{}.addFrames(ImageSheet{"halves.png", list}, {1}));
        // Twenty units at a scale of 10 span 60 to 260 across, so these two columns lie just
        // inside the edges, where a cut too far to the left would show red.
        EXPECT_EQ(colorAt({320, 480}, 61, 240), green) << pixelsPerUnit;
        EXPECT_EQ(colorAt({320, 480}, 259, 240), green) << pixelsPerUnit;
        sprite.remove();
    }
}

TEST_F(Painting, AFadingGroupFadesAsOnePictureParticlesAndAll) {
    putPicture("dot.png", white);
    // Were the children faded one by one, the red would shine through the green and the pixel at
    // 100, 100 would be 0.25, 0.5, 0.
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
    // Within the outer group the half-faded green over red makes 0.5, 0.5, 0; the outer group then
    // halves that.
    EXPECT_THAT(colorAt({320, 480}, 100, 100), near({0.25, 0.25, 0}));
    EXPECT_THAT(colorAt({320, 480}, 200, 100), near({0.25, 0, 0.25}));
}

// A fading group keeps what it drew, and draws again only where something within it changed.
TEST_F(Painting, AFadingGroupDrawnFrameAfterFrameIsAsDrawnWhole) {
    putHalves("card.png", 64, 48);
    Group& fading = engine.stage().addGroup({.alpha = 0.3});
    fading.addRect({200, 300}, {.fill = blue}, {.position = {160, 240}});
    Image& card = fading.addImage({"card.png", {64, 48}}, {.position = {60, 60}, .rotation = 20});
    Group& inner = fading.addGroup({.alpha = 0.5});
    inner.addRect({60, 60}, {.fill = white}, {.position = {200, 300}});
    Rect& mark = inner.addRect({20, 20}, {.fill = red}, {.position = {220, 320}});
    // More than are kept: those are drawn whole.
    Group* faint = nullptr;
    for (int more = 0; more < 4; ++more) {
        faint = &engine.stage().addGroup({.alpha = 0.4});
        faint->addRect({30, 30}, {.fill = green}, {.position = {40.0 + 60 * more, 420}});
        faint->addImage({"card.png", {64, 48}}, {.position = {50.0 + 60 * more, 400}, .rotation = 10.0 * more});
    }
    const Surface kept{SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_XRGB8888)};
    // The same painter and surface serve all six frames, so what the painter leaves undrawn is
    // what an earlier frame put there.
    Painter painter{[&] { return kept.get(); }, font};
    for (int frame = 0; frame < 6; ++frame) {
        painter.paint(engine);
        EXPECT_EQ(differingFromWhole(*kept), 0) << "frame " << frame;
        // Changes come after the check, so each shows from the next frame on, the new alphas from
        // frames 3 and 4.
        card.position += Vec{30, 40};
        // The mark slides off the white square within its group, so the white below it has to come
        // back.
        mark.position.x -= 15;
        faint->position.y -= 10;
        if (frame == 2) fading.alpha = 0.8;
        if (frame == 3) inner.alpha = 0.9;
    }
}

// A white picture, kept as its alpha alone, turned once at its own size and magnified, leaves nothing behind where
// it moves: its turned copy reaches a pixel beyond the picture, which is magnified too.
TEST_F(Painting, AMagnifiedTurnedLightMovingLeavesNoTrail) {
    constexpr int side = 6;
    const Surface blob{SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // From 215 in the middle down to 55 in the corners: 255 less 20 times 2, and less 20
            // times 10. As it does not reach 0 at the border, a remnant there would be seen.
            const auto alpha = static_cast<Uint8>(255 - 20 * (std::abs(2 * x - side + 1) + std::abs(2 * y - side + 1)));
            static_cast<Uint32*>(blob->pixels)[y * side + x] = SDL_MapRGBA(blob->format, 255, 255, 255, alpha);
        }
    }
    IMG_SavePNG(blob.get(), (folder / "blob.png").c_str());
    for (const double rotation : {45.0, 30.0}) {
        Image& light = engine.stage().addImage({"blob.png", {side, side}},
                                               {.position = {100, 150}, .scale = 8, .rotation = rotation});
        const Surface kept{SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_XRGB8888)};
        // New for each angle, with a new surface, so that nothing kept from the first angle can
        // hide a trail in the second.
        Painter painter{[&] { return kept.get(); }, font};
        for (int frame = 0; frame < 4; ++frame) {
            painter.paint(engine);
            EXPECT_EQ(differingFromWhole(*kept), 0) << rotation << " degrees, frame " << frame;
            // Less than the 48 units that the picture measures, so the old place and the new one
            // overlap and only part of the old one has to be cleared.
            light.position += Vec{23, 31};
        }
        light.remove();
    }
}

TEST_F(Painting, WhatIsSeeThroughInAFadingGroupFadesOnceMore) {
    Group& group = engine.stage().addGroup();
    group.addRect({100, 100}, {.fill = white}, {.position = {100, 100}, .alpha = 0.5});
    group.addRect({10, 10}, {.fill = red}, {.position = {300, 400}});
    // Just short of opaque, 0.99 has to give 0.495, next to the 0.5 of an unfaded group, so that
    // no jump shows when a fade begins.
    for (const double alpha : {1.0, 0.99, 0.5}) {
        group.alpha = alpha;
        const double seen = 0.5 * alpha;
        EXPECT_THAT(colorAt({320, 480}, 100, 100), near({seen, seen, seen})) << alpha;
    }
}

// Turned a quarter, as a landscape screen turns a scene, a picture whose sides differ by an odd number of pixels
// lands on whole pixels, as its box shows, and not half a pixel off: each of its pixels shows once, unblurred.
TEST_F(Painting, APictureTurnedAQuarterShowsEachOfItsPixelsOnce) {
    constexpr int width = 5, height = 2;
    const Surface tile{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)};
    // No two pixels have the same colour, and each has a blue of 200, which tells the tile from
    // the black around it.
    const auto colour = [](int x, int y) { return SDL_Color{Uint8(40 * x + 20), Uint8(100 * y + 50), 200, 255}; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = colour(x, y);
            static_cast<Uint32*>(tile->pixels)[y * width + x] = SDL_MapRGB(tile->format, c.r, c.g, c.b);
        }
    }
    IMG_SavePNG(tile.get(), (folder / "tile.png").c_str());
    for (const double rotation : {90.0, -90.0}) {
        Image& turned =
            engine.stage().addImage({"tile.png", {width, height}}, {.position = {160.3, 240.2}, .rotation = rotation});
        const Surface bitmap{SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_XRGB8888)};
        const Renderer renderer{SDL_CreateSoftwareRenderer(bitmap.get())};
        Painter onTheCpu{[&] { return bitmap.get(); }, font}, throughARenderer{*renderer, font};
        for (Painter* painter : {&onTheCpu, &throughARenderer}) {
            // Both painters draw into this bitmap, so the first one's tile has to go before the
            // second paints.
            SDL_FillRect(bitmap.get(), nullptr, 0);
            painter->paint(engine);
            SDL_RenderFlush(renderer.get());
            std::set<std::array<Uint8, 3>> shown;
            // The turned tile is 2 pixels wide and 5 high, and this window of 4 by 6 leaves room
            // around it, so that a blurred rim would be caught.
            for (int y = 237; y < 243; ++y) {
                for (int x = 158; x < 162; ++x) {
                    SDL_Color c{};
                    SDL_GetRGB(static_cast<const Uint32*>(bitmap->pixels)[y * 320 + x], bitmap->format, &c.r, &c.g,
                               &c.b);
                    // Gathered as a set, as the place may differ by rounding: a blended pixel adds
                    // a colour that is not wanted, and a dropped one leaves a colour out.
                    if (c.b != 0) shown.insert({c.r, c.g, c.b});
                }
            }
            std::set<std::array<Uint8, 3>> wanted;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) wanted.insert({colour(x, y).r, colour(x, y).g, colour(x, y).b});
            }
            EXPECT_EQ(shown, wanted) << rotation << (painter == &onTheCpu ? " on the CPU" : " through a renderer");
        }
        turned.remove();
    }
}

// With a graphics card, a picture that drifts by less than a pixel a frame keeps its place between pixels, so that it
// glides; one that stands still, moves by a pixel or more or first shows is put on whole pixels, as the CPU puts all.
TEST(Snapping, KeepsBetweenPixelsOnlyWhatDriftsByLessThanAPixelAFrame) {
    struct Move {
        float across, down;
        bool snaps;
        // The picture's width in the second frame. It is 20 in the first, so at 21 this counts as
        // another picture that first shows, and snaps although it moved by only 0.3.
        float width = 20;
    };
    // Both directions have to stay below a pixel: 0.5 across does not help where the picture moves
    // 3.375 up.
    const Move moves[]{{0, 0, true},          {0.3F, 0, false}, {-0.2F, 0.7F, false}, {1.3F, 0, true},
                       {0.5F, -3.375F, true}, {2, 0, true},     {0.3F, 0, true, 21}};
    for (const auto [across, down, snaps, width] : moves) {
        Snapping snapping;
        EXPECT_TRUE(snapping.snaps({100.6F, 50.2F, 20, 30}));
        // Makes the place just asked about the one that the next question is measured against.
        snapping.nextFrame();
        EXPECT_EQ(snapping.snaps({100.6F + across, 50.2F + down, width, 30}), snaps) << across << ", " << down;
    }
}

TEST_F(Painting, AGroupOfOneVisibleOpaquePictureFades) {
    putPicture("card.png", red);
    engine.stage().addRect({320, 480}, {.fill = green}, {.position = {160, 240}});
    Group& group = engine.stage().addGroup({.alpha = 0.5});
    group.addImage({"card.png", {32, 48}}, {.position = {160, 240}});
    // Invisible, so the picture is all there is to see, yet the group's alpha still has to apply:
    // half red over the green, and neither full red nor a trace of blue.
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
    // The frame starts at the same corner as the sheet but is half as wide. Drawn from 120 to 200
    // across, it is red throughout, while the whole sheet squeezed into that space would be green
    // at 190.
    EXPECT_EQ(colorAt({320, 480}, 190, 300), red);
}

TEST_F(Painting, LightAddsOverTheDarkAndTendsToItsOwnColourNotToWhite) {
    putPicture("dot.png", white);
    const ParticleType light{
        .picture = {"dot.png", {32, 48}}, .opacity = {.start = 0.5}, .blend = Blend::additive, .color = {1, 0.6, 0.5}};
    // One particle at half opacity gives half its colour. Twenty simply added up would pass 1 in
    // each channel and clip to white, but they have to end at the light's own 1, 0.6, 0.5.
    for (const auto& [count, seen] : {std::pair{1, Color{0.5, 0.3, 0.25}}, {20, Color{1, 0.6, 0.5}}}) {
        Emitter& emitter = scope.particles().addEmitter(engine.stage(), "E", {.position = {160, 240}});
        emitter.attach({.type = std::make_shared<ParticleType>(light), .rate = count});
        emitter.fire();
        const Color found = colorAt({320, 480}, 160, 240);
        EXPECT_NEAR(found.red, seen.red, 0.02) << count;
        EXPECT_NEAR(found.green, seen.green, 0.02) << count;
        EXPECT_NEAR(found.blue, seen.blue, 0.02) << count;
        // Takes the first pass's particle away, which would otherwise add its light to the twenty.
        scope.particles().clear();
    }
}

TEST_F(Painting, ReachesTwentyUnitsIntoAWideScreensMarginAndNoFurther) {
    engine.stage().addRect({2000, 2000}, {.fill = red}, {});
    // A picture without a file draws nothing, so the red beneath stays visible.
    engine.stage().addImage({"missing.png", {2000, 2000}}, {});
    // At 480 pixels high the scale is 1, and the scene takes columns 240 to 559. Twenty more on
    // each side make 220 to 579, so 219 and 580 are the first black ones.
    EXPECT_EQ(colorAt({800, 480}, 219, 240), black);
    EXPECT_EQ(colorAt({800, 480}, 220, 240), red);
    EXPECT_EQ(colorAt({800, 480}, 580, 240), black);
}

}  // namespace
}  // namespace plinkadoo
