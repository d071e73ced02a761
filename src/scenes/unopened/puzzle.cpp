/*
 * Builds a screen where four pieces are dragged from a tray into holes. Each piece handles its own
 * touches and reports its hole back; the screen answers with sparkles and a chime, and starts the
 * finale after the last one. One frame callback advances the particles, the finale and the pieces.
 */
#include "scenes/unopened/puzzle.h"

#include "shell/button.h"

namespace plinkadoo {
namespace {

/// The finale needs the bulldozer first and the sun last.
const PuzzlePiece::Cut cuts[] = {
    {.picture = {"bullpiece1.png", {136, 97}}, .tray = {280, 42}, .trayScale = 0.6, .hole = {86, 328}},
    {.picture = {"window1.png", {93, 80}}, .tray = {205, 42}, .trayScale = 0.7, .hole = {216, 256}},
    {.picture = {"sign.png", {42, 42}}, .tray = {135, 42}, .trayScale = 1, .hole = {113, 189}},
    {.picture = {"sun.png", {61, 60}}, .tray = {65, 42}, .trayScale = 1, .hole = {280, 426}},
};

Pose turnedFromCorner(Vec corner) {
    return {.position = corner, .anchor = anchors::topLeft, .rotation = sideways};
}

}  // namespace

Puzzle::Puzzle(App& app) : Screen(app), chime_(scope.loadSound("chime.wav")) {
    engine.seedFromClock();
    for (int discarded = 0; discarded < 2; ++discarded) engine.random.fraction();

    root.addImage({"back2.png", {387, 322}}, turnedFromCorner({320, 94}));
    root.addImage({"puzzle1holes.png", {385, 320}}, {.position = {160, 289}, .rotation = sideways});
    Image& overlay = root.addImage({"puzzleback2.png", {568, 360}}, turnedFromCorner({340, -44}));
    const Control back =
        addControl(root, greyButton, backLabel, {.position = {19, 443}, .scale = 0.5, .rotation = sideways});
    onRelease(scope, back, scope.loadSound(clickSound), [this] { leave(); });

    const PuzzlePiece::Sounds sounds{scope.loadSound("boing2.wav"), scope.loadSound("return1.wav")};
    // The finale keeps references to the images of the first and last piece, so the pieces must
    // exist before it. They sit in a list because each captures its own address and cannot be
    // copied.
    for (const PuzzlePiece::Cut& cut : cuts)
        pieces_.emplace_back(*this, cut, sounds, [this](Vec hole) { onPlaced(hole); });
    finale_.emplace(*this, PuzzleFinale::Props{overlay, pieces_.front().image(), pieces_.back().image()});
    scope.everyFrame([this] { step(); });
}

// A placed piece stops listening before it reports, so each is counted once.
void Puzzle::onPlaced(Vec hole) {
    finale_->sparkleAt(hole);
    chime_.play();
    if (++placed_ == pieces_.size()) finale_->start();
}

void Puzzle::step() {
    scope.particles().advance();
    finale_->step();
    for (PuzzlePiece& piece : pieces_) piece.step();
}

}  // namespace plinkadoo
