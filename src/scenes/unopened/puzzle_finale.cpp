/*
 * Plays the celebration after the last piece is placed. The constructor adds its pictures hidden,
 * start() shows them and sets the stacking, and step() does nothing until then. From then on each
 * step moves the bubbles and, until the bulldozer arrives, drives it and rocks the sun. One
 * emitter serves both the placed pieces and the sun's sparkles.
 */
#include "scenes/unopened/puzzle_finale.h"

#include "data/sprite_data.h"
#include "engine/engine.h"
#include "scenes/unopened/puzzle_piece.h"

namespace plinkadoo {
namespace {

constexpr double bulldozerScale = 0.3;
constexpr double bulldozerStopsAtY = 43;
constexpr int rockCount = 5;
// With the picture turned by 90, its up is the screen's +x, so bubbles that head {1, 0} rise in
// it.
constexpr Bubbles::Flow risingSideways{.from = {-40, 103}, .to = {-40, 400}, .heading = {1, 0}};

const ParticleType fairyDust{
    .name = "FairyDust",
    .picture = {"colored_stars.png", {128, 128}},
    .speed = 100,
    .speedVariation = 25,
    .directionVariation = 360,
    .opacity = {.start = 0, .variation = 0.25, .fadeIn = 2, .fadeOut = -1, .fadeOutDelay = 500ms},
    .scale = {.start = 0.01, .variation = 0.25, .growth = 0.25},
    .rotationVariation = 360,
    .rotationChange = 90,
    .endsOffScreen = true,
    .life = 4000ms,
    .blend = Blend::additive,
};

SpriteSet tyreFrames() {
    return SpriteSet{}
        .addFrames({"bulldozertires@2x.png", bulldozertires2x::getSpriteSheetData()}, {1, 2})
        .addSequence("drive", {1, 2, 500ms});
}

SpriteSet armFrames() {
    return SpriteSet{}
        .addFrames({"bulldozerarm@2x.png", bulldozerarm2x::getSpriteSheetData()}, {1, 2, 3, 2, 1})
        .addSequence("liftit", {1, 3, 300ms, Repeat::once})
        .addSequence("lower", {3, 3, 300ms, Repeat::once});
}

// Sequences count positions in the joined list, not sheet frames: "blink" is entries 1 to 9 and
// "look" 10 to 16. A frame added to the first list would shift the second.
SpriteSet eyeFrames() {
    const ImageSheet sheet{"eye@2x.png", eye2x::getSpriteSheetData()};
    return SpriteSet{}
        .addFrames(sheet, {5, 1, 2, 3, 4, 3, 2, 1, 5})
        .addFrames(sheet, {5, 6, 7, 8, 7, 6, 5})
        .addSequence("blink", {1, 9, 300ms, Repeat::once})
        .addSequence("look", {10, 7, 500ms, Repeat::once});
}

Pose hidden(Vec position, double scale, Vec anchor = anchors::centre) {
    return {.position = position, .anchor = anchor, .scale = scale, .rotation = sideways, .visible = false};
}

Sprite& addPart(Scene& scene, Vec corner, const SpriteSet& frames) {
    return scene.root.add<Sprite>(hidden(corner, bulldozerScale, anchors::bottomRight), frames);
}

}  // namespace

PuzzleFinale::PuzzleFinale(Scene& scene, Props props)
    : random_(scene.engine.random),
      props_(props),
      applause_(scene.scope.loadSound("applause.wav")),
      cover_(scene.root.addImage({"cover1.png", {135, 95}}, hidden({87.5, 329}, 1))),
      body_(scene.root.addImage({"bulldozersm@2x.png", {350, 300}}, hidden({85.5, 346}, bulldozerScale))),
      tyres_(addPart(scene, {32, 424}, tyreFrames())),
      arm_(addPart(scene, {28, 422.5}, armFrames())),
      eye_(addPart(scene, {13.5, 490}, eyeFrames())),
      sparkles_(scene.scope.particles().addEmitter(scene.root, "E1", {.position = {348, 254}})),
      splat_(scene),
      bubbles_(scene, risingSideways, [this](Vec at) { pop(at); }) {
    sparkles_.attach({.type = std::make_shared<ParticleType>(fairyDust), .rate = 30, .duration = 500ms});
}

void PuzzleFinale::sparkleAt(Vec point) {
    sparkles_.position = point;
    sparkles_.start();
}

void PuzzleFinale::start() {
    bubbles_.start();
    props_.bulldozerPiece.visible = false;
    cover_.visible = true;
    for (DisplayObject* part : bulldozer()) part->visible = true;
    sparkles_.position = {281, 426};
    // The pieces were raised as they were dragged, and would hide the sparkles and the splats.
    raiseAll({&sparkles_, &splat_.emitter()});
    // Each raise puts its objects above the earlier ones: sparkles and splats lowest, then the
    // bulldozer, then the overlay.
    raiseAll(bulldozer());
    props_.overlay.toFront();
    driving_ = true;
    tyres_.play("drive");
    eye_.play("blink");
    applause_.play();
}

void PuzzleFinale::step() {
    if (!driving_) return;
    bubbles_.step();
    props_.overlay.toFront();
    // From y 346 at half a unit a frame, the bulldozer stops after 606 frames, well past the 281
    // that the five rocks take.
    if (body_.position.y <= bulldozerStopsAtY) return;
    moveAll(bulldozer(), {0, -0.5});
    if (rocksDone_ < rockCount) rockSun();
}

// The first rock turns 15 frames by +3 and 28 by -3, a net -39. Later ones start at -14 and turn
// 29 frames by +3 and 28 by -3, a net +3, so after five the sun is 27 off and is set straight.
void PuzzleFinale::rockSun() {
    ++rockFrame_;
    if (rockFrame_ < 44) props_.sun.rotation += rockFrame_ < 16 ? 3 : -3;
    if (rockFrame_ <= 44) return;
    rockFrame_ = -14;
    sparkles_.start();
    if (++rocksDone_ == rockCount) props_.sun.rotation = sideways;
}

/// Each of red, green and blue is all or nothing; the big splat is a shade darker, the small ones a shade lighter.
void PuzzleFinale::pop(Vec at) {
    // One draw sets a component in both colours, so the splats match: full gives 230/255 and 1,
    // empty gives 0 and 25/255.
    constexpr double shade = 25.0 / 255;
    Color big;
    Color small;
    for (const auto component : {&Color::red, &Color::green, &Color::blue}) {
        const bool full = random_.oneIn(2);
        big.*component = full ? 1 - shade : 0;
        small.*component = full ? 1 : shade;
    }
    splat_.fire(at, big, small);
}

}  // namespace plinkadoo
