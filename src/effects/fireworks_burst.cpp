/*
 * Launches rockets and, where each one ends, sets off an explosion of stars and sparks. The burst
 * works on its own shared copies of the particle types below, so it can change speed and colour
 * without touching the constants. Control passes from fire() to the launcher, and from the
 * launcher's end-of-particle callback to explode().
 */
#include "effects/fireworks_burst.h"

#include "engine/engine.h"

namespace plinkadoo {
namespace {

constexpr Color darkening{-0.392, -0.392, -0.392};

// No speed is given because the placement supplies it, and each fire() replaces this colour.
const ParticleType rocket{
    .name = "Rocket",
    .picture = {"rocket.png", {16, 128}},
    .speedVariation = 50,
    .directionVariation = 15,
    .followsEmitter = true,
    .opacity = {.start = 0, .variation = 0.25, .fadeIn = 2, .fadeOut = -3, .fadeOutDelay = 1000ms},
    .scale = {.start = 0.01, .variation = 0.25, .growth = 0.75},
    .endsOffScreen = true,
    .life = 2000ms,
    .blend = Blend::additive,
    .color = {1, 0.502, 0},
};

const ParticleType starsAndSmoke{
    .name = "StarsAndSmoke",
    .picture = {"stars.png", {128, 128}},
    .speed = 10,
    .speedVariation = 10,
    .directionVariation = 360,
    .weight = 0.01,
    .opacity = {.start = 0, .variation = 0.25, .fadeIn = 2, .fadeOut = -0.75, .fadeOutDelay = 500ms},
    .scale = {.start = 0.45, .variation = 0.15, .growth = 0.1},
    .rotationVariation = 360,
    .endsOffScreen = true,
    .life = 4000ms,
    .blend = Blend::additive,
    .colorChange = darkening,
};

const ParticleType sparks{
    .name = "Explosion",
    .picture = {"explosion.png", {64, 64}},
    .speed = 65,
    .speedVariation = 65,
    .speedChange = -1,
    .directionVariation = 330,
    .opacity = {.start = 0, .variation = 0.25, .fadeIn = 2, .fadeOut = -0.85, .fadeOutDelay = 500ms},
    .scale = {.start = 0.01, .variation = 0.2, .growth = 0.5},
    .rotationVariation = 360,
    .turnsAlongPath = true,
    .radius = 30,
    .endsOffScreen = true,
    .life = 4000ms,
    .blend = Blend::additive,
    .colorChange = darkening,
};

}  // namespace

FireworksBurst::FireworksBurst(Scene& scene, Group& group, const Placement& placement)
    : random_(scene.engine.random),
      colorBase_(placement.colorBase),
      rocket_(std::make_shared<ParticleType>(rocket)),
      starsAndSmoke_(std::make_shared<ParticleType>(starsAndSmoke)),
      sparks_(std::make_shared<ParticleType>(sparks)),
      explodeSound_(scene.scope.loadSound("fireworks_explode.wav")),
      launcher_(scene.scope.particles().addEmitter(group, "Launcher", {.position = placement.launcher})) {
    // Set on the burst's copy, as different placements may want different speeds.
    rocket_->speed = placement.rocketSpeed;
    launcher_.attach({.type = rocket_, .rate = placement.rocketsPerFiring});
    launcher_.sound = scene.scope.loadSound("fireworks_launch.wav");
    // The callback keeps a pointer to this burst, so the burst must stay at its address for as
    // long as the launcher may end a particle.
    launcher_.onParticleEnd = [this](Vec end) { explode(end); };

    // The loop variable is a reference to the stored pointer, so the assignment fills the array
    // itself; the number only makes the names "Explosion1", "Explosion2" and so on.
    for (int number = 1; Emitter * &explosion : explosions_) {
        explosion = &scene.scope.particles().addEmitter(group, "Explosion" + std::to_string(number++),
                                                        {.position = placement.explosions, .rotation = 180});
        explosion->attach({.type = starsAndSmoke_, .rate = 3});
        explosion->attach({.type = sparks_, .rate = 25});
    }
}

void FireworksBurst::fire() {
    // Each channel falls between 0.5 and 1, so the rocket is never dark.
    rocket_->color = lightColor(0.5);
    launcher_.rotation = random_.between(-15, 15);
    launcher_.fire();
}

// Draws each channel between base and twice base: 0.3 gives 0.3 to 0.6, and a base above 0.5 can
// pass 1. Braces fix the order of the draws as red, green, blue, which keeps a seeded run
// repeatable.
Color FireworksBurst::lightColor(double base) {
    return {random_.between(base, 2 * base), random_.between(base, 2 * base), random_.between(base, 2 * base)};
}

void FireworksBurst::explode(Vec at) {
    explodeSound_.play();
    // Takes the emitters in turn, so that a new explosion moves the one used longest ago; with
    // three, the order would be 0, 1, 2, 0.
    Emitter& explosion = *explosions_.at(nextExplosion_++ % explosions_.size());
    // All explosion emitters share these two types, so the colours are set just before firing,
    // with a separate draw for stars and sparks.
    starsAndSmoke_->color = lightColor(colorBase_);
    sparks_->color = lightColor(colorBase_);
    explosion.position = at;
    explosion.fire();
}

}  // namespace plinkadoo
