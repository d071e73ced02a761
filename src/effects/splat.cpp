/*
 * Fires one splat of paint from a single emitter that carries two particle types, a big blot and
 * small ones. Each shot first writes its colours into the types, then turns and moves the emitter,
 * and only then fires it.
 */
#include "effects/splat.h"

#include "engine/engine.h"

namespace plinkadoo {
namespace {

constexpr Color brightColors[] = {{1, 0.847, 0}, {0.298, 1, 0},     {0, 1, 1},
                                  {1, 0.416, 0}, {1, 0.498, 0.498}, {0.282, 0, 1}};

constexpr ParticleType::Opacity drying{.start = 0.85, .fadeOut = -0.2, .fadeOutDelay = 2000ms};
constexpr Color darkening{-0.118, -0.118, -0.118};

const ParticleType bigSplat{
    .name = "BigSplat",
    .picture = {"splat.png", {128, 128}},
    .opacity = drying,
    .scale = {.start = 0.1, .growth = 10, .largest = 2.5},
    .rotationVariation = 360,
    .radius = 140,
    .life = 8000ms,
    .colorChange = darkening,
};

const ParticleType smallSplats{
    .name = "SmallSplats",
    .picture = {"splat1.png", {128, 128}},
    .speed = -300,
    .speedChange = -7,
    .directionVariation = 1,
    .followsEmitter = true,
    .facesEmitter = true,
    .opacity = drying,
    .scale = {.start = 0.1, .variation = 2, .growth = 10, .largest = 1},
    .rotationVariation = 360,
    .shape = EmissionShape::disc,
    .radius = 50,
    .life = 8000ms,
    .colorChange = darkening,
};

}  // namespace

// Each Splat makes its own copies of the two templates, because fire() writes colours into them
// and the templates are constant.
Splat::Splat(Scene& scene)
    : random_(scene.engine.random),
      big_(std::make_shared<ParticleType>(bigSplat)),
      small_(std::make_shared<ParticleType>(smallSplats)),
      emitter_(scene.scope.particles().addEmitter(scene.root, "E3", {.position = {348, 254}, .scale = 0.45})) {
    emitter_.sound = scene.scope.loadSound("pop.wav");
    emitter_.attach({.type = big_, .rate = 1, .duration = 500ms});
    emitter_.attach({.type = small_, .rate = 5, .duration = 500ms});
}

void Splat::fire(Vec at) {
    // Picked once and used twice, so the big blot and the small ones match.
    const Color color = random_.pick(brightColors);
    fire(at, color, color);
}

void Splat::fire(Vec at, Color big, Color small) {
    // The emitter was given these same two types by pointer, so setting the colour here reaches it
    // without attaching them again.
    big_->color = big;
    small_->color = small;
    emitter_.rotation = random_.between(0, 360);
    emitter_.position = at;
    emitter_.fire();
}

}  // namespace plinkadoo
