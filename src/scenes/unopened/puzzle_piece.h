#pragma once

#include "engine/scene.h"

namespace plinkadoo {

/// The puzzle is a landscape picture on a portrait screen: all of it is turned by this.
inline constexpr double sideways = 90;

/// A piece that is dragged from the tray. Dropped near its hole it snaps in; anywhere else it glides home.
class PuzzlePiece {
public:
    struct Cut {
        Picture picture;
        Vec tray;
        double trayScale;
        Vec hole;
    };
    struct Sounds {
        Sound pickUp;
        Sound giveBack;
    };

    /// `onPlaced` is told the hole.
    PuzzlePiece(Scene& scene, Cut cut, Sounds sounds, std::function<void(Vec)> onPlaced);
    PuzzlePiece(const PuzzlePiece&) = delete;
    PuzzlePiece& operator=(const PuzzlePiece&) = delete;

    Image& image() { return image_; }
    /// Call it every frame.
    void step();

private:
    void onTouch(Touch& touch);
    void drop();

    Cut cut_;
    Sounds sounds_;
    std::function<void(Vec)> onPlaced_;
    Bounds reachable_;
    Image& image_;
    /// A placed piece counts as held for good.
    bool held_ = false;
    Vec grip_;
};

}  // namespace plinkadoo
