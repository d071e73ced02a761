#pragma once

namespace plinkadoo {

/// A to-and-fro counted in frames: forth until frame `turn`, then back, and at rest in frame `period`.
class Swing {
public:
    Swing(int turn, int period) : turn_(turn), period_(period) {}

    /// The way to move in the next frame: 1, -1, or 0 at rest.
    int step() {
        frame_ = (frame_ + 1) % period_;
        if (frame_ == 0) return 0;
        return frame_ < turn_ ? 1 : -1;
    }

    void restart() { frame_ = 0; }

private:
    int turn_;
    int period_;
    int frame_ = 0;
};

}  // namespace plinkadoo
