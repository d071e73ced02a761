/*
 * Moves one puzzle piece between its tray and its hole. Touches set the position and the held_
 * flag; step() reads that flag each frame to grow a held piece to full size, or to shrink a loose
 * one and glide it home. A drop near the hole leaves the flag set and reports the hole.
 */
#include "scenes/unopened/puzzle_piece.h"

#include <algorithm>

#include "engine/engine.h"

namespace plinkadoo {
namespace {

constexpr double snapDistance = 20;
constexpr double growthPerFrame = 0.2;

/// Fast from afar, then a unit a frame, until it is within a unit.
double glided(double from, double home) {
    constexpr double fast = 15;
    // From 40 away the distance runs 25, 10, 9, 8 and so on down to 1, where it stays; it never
    // overshoots.
    double left = std::abs(from - home);
    if (left > fast) left -= fast;
    if (left > 1 && left <= fast) left -= 1;
    return home + std::copysign(left, from - home);
}

}  // namespace

PuzzlePiece::PuzzlePiece(Scene& scene, Cut cut, Sounds sounds, std::function<void(Vec)> onPlaced)
    : cut_(std::move(cut)),
      sounds_(std::move(sounds)),
      onPlaced_(std::move(onPlaced)),
      reachable_{0, 0, scene.engine.content.area.width, scene.engine.content.area.height},
      image_(
          scene.root.addImage(cut_.picture, {.position = cut_.tray, .scale = cut_.trayScale, .rotation = sideways})) {
    scene.scope.onTouch(image_, [this](Touch& touch) { onTouch(touch); });
}

void PuzzlePiece::step() {
    // The clamp needs a tray scale of at most 1.
    image_.scale = std::clamp(image_.scale.x + (held_ ? growthPerFrame : -growthPerFrame), cut_.trayScale, 1.0);
    if (!held_) image_.position = {glided(image_.position.x, cut_.tray.x), glided(image_.position.y, cut_.tray.y)};
}

void PuzzlePiece::onTouch(Touch& touch) {
    touch.consume();
    switch (touch.phase) {
        case Phase::began:
            image_.toFront();
            touch.takeFocus();
            held_ = true;
            sounds_.pickUp.play();
            // Keeps the grabbed spot under the finger, so the piece does not jump to centre on it.
            grip_ = touch.point - image_.position;
            break;
        case Phase::moved:
            if (touch.hasFocus()) image_.position = touch.point - grip_;
            break;
        case Phase::ended: drop(); break;
        case Phase::cancelled:
            // It stays where it is, unless no finger could ever reach it there.
            if (!reachable_.contains(touch.point) || !reachable_.contains(image_.position)) held_ = false;
            break;
    }
}

void PuzzlePiece::drop() {
    const Vec off = image_.position - cut_.hole;
    held_ = std::abs(off.x) < snapDistance && std::abs(off.y) < snapDistance;
    if (!held_) return sounds_.giveBack.play();
    image_.position = cut_.hole;
    // Without this a placed piece could be dragged out and counted again.
    TouchRouter::stopListening(image_);
    onPlaced_(cut_.hole);
}

}  // namespace plinkadoo
