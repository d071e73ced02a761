#pragma once

#include <functional>
#include <vector>

#include "engine/scene.h"

namespace plinkadoo {

/// Bubbles that drift over everything else, twenty at a go, and pop when touched.
class Bubbles {
public:
    /// Bubbles are born at whole-numbered places between two points.
    struct Flow {
        Vec from;
        Vec to;
        Vec heading;
    };

    /// `onPop` is told the point that was touched.
    Bubbles(Scene& scene, const Flow& flow, std::function<void(Vec)> onPop);

    void start();
    /// Fades the bubbles out, and allows twenty more for the next start.
    void stop();
    /// The bubbles made so far no longer pop.
    void harden() { touches_.end(); }
    /// Call it every frame.
    void step();

private:
    static constexpr int batch = 20;

    struct Bubble {
        Image* image;
        double speed;
    };

    void blow();

    Scene& scene_;
    Scope& touches_;
    Flow flow_;
    std::function<void(Vec)> onPop_;
    std::vector<Bubble> bubbles_;
    int toCome_ = batch;
    bool on_ = false;
};

}  // namespace plinkadoo
