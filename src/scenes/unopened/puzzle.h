#pragma once

#include <list>
#include <optional>

#include "scenes/unopened/puzzle_finale.h"
#include "scenes/unopened/puzzle_piece.h"
#include "shell/screen.h"

namespace plinkadoo {

/// Four pieces to drag into their holes.
class Puzzle : public Screen {
public:
    explicit Puzzle(App& app);

private:
    void onPlaced(Vec hole);
    void step();

    Sound chime_;
    std::list<PuzzlePiece> pieces_;
    std::optional<PuzzleFinale> finale_;
    std::size_t placed_ = 0;
};

}  // namespace plinkadoo
