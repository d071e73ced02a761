#pragma once

#include "effects/splat.h"
#include "engine/sprite.h"
#include "phone/bubbles.h"

namespace plinkadoo {

/// The finished puzzle comes alive: its bulldozer drives off, its sun rocks and sparkles, and bubbles rise.
class PuzzleFinale {
public:
    /// What it takes over from the puzzle.
    struct Props {
        Image& overlay;
        Image& bulldozerPiece;
        Image& sun;
    };

    PuzzleFinale(Scene& scene, Props props);
    PuzzleFinale(const PuzzleFinale&) = delete;
    PuzzleFinale& operator=(const PuzzleFinale&) = delete;

    void sparkleAt(Vec point);
    void start();
    /// Call it every frame.
    void step();

private:
    Objects bulldozer() const { return {&body_, &tyres_, &arm_, &eye_}; }
    void rockSun();
    void pop(Vec at);

    Random& random_;
    Props props_;
    Sound applause_;
    Image& cover_;
    Image& body_;
    Sprite& tyres_;
    Sprite& arm_;
    Sprite& eye_;
    Emitter& sparkles_;
    Splat splat_;
    Bubbles bubbles_;
    bool driving_ = false;
    int rockFrame_ = 0;
    int rocksDone_ = 0;
};

}  // namespace plinkadoo
