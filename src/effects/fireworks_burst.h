#pragma once

#include <array>
#include <memory>

#include "engine/scene.h"

namespace plinkadoo {

/// Rockets that burst into stars and sparks where they end. The scene advances the particles.
class FireworksBurst {
public:
    struct Placement {
        Vec launcher;
        /// Where the explosion emitters wait for their first rocket.
        Vec explosions;
        int rocketsPerFiring = 1;
        double rocketSpeed = 175;
        /// Each component of an explosion's colour is drawn from this up to twice this.
        double colorBase = 0.502;
    };

    /// Adds the launcher and then the three explosion emitters to the group.
    FireworksBurst(Scene& scene, Group& group, const Placement& placement);
    FireworksBurst(const FireworksBurst&) = delete;
    FireworksBurst& operator=(const FireworksBurst&) = delete;

    void fire();
    /// The launcher, then the explosion emitters.
    Objects emitters() const { return {&launcher_, explosions_[0], explosions_[1], explosions_[2]}; }

private:
    Color lightColor(double base);
    void explode(Vec at);

    Random& random_;
    double colorBase_;
    std::shared_ptr<ParticleType> rocket_;
    std::shared_ptr<ParticleType> starsAndSmoke_;
    std::shared_ptr<ParticleType> sparks_;
    Sound explodeSound_;
    Emitter& launcher_;
    std::array<Emitter*, 3> explosions_{};
    std::size_t nextExplosion_ = 0;
};

}  // namespace plinkadoo
