#pragma once

#include "scenes/title/hold_gate.h"
#include "shell/screen.h"

namespace plinkadoo {

inline const Picture puzzlePicture{"puz1.png", {168, 143}};

/// The title's notice of the maker's puzzle app. Holding its picture opens the store; holding its X removes it for
/// good.
class Notices {
public:
    Notices(Screen& screen, const Sound& click);

private:
    Objects pictures() const { return {&puzzle_, &tryMe_, &cross_}; }
    void openStore();
    void removeForGood();

    App& app_;
    Scope& touches_;
    Text& puzzleHint_;
    Text& crossHint_;
    Image& puzzle_;
    Image& tryMe_;
    Image& cross_;
    HoldGate puzzleGate_;
    HoldGate crossGate_;
};

}  // namespace plinkadoo
