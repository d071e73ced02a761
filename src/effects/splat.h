#pragma once

#include <memory>

#include "engine/scene.h"

namespace plinkadoo {

/// A big blot of paint with small ones flying off it, and a pop. The scene advances the particles.
class Splat {
public:
    /// Adds the emitter on top of the scene.
    explicit Splat(Scene& scene);

    Emitter& emitter() { return emitter_; }

    /// In one of six bright colours.
    void fire(Vec at);
    void fire(Vec at, Color big, Color small);

private:
    Random& random_;
    std::shared_ptr<ParticleType> big_;
    std::shared_ptr<ParticleType> small_;
    Emitter& emitter_;
};

}  // namespace plinkadoo
