#pragma once

#include <vector>

#include "engine/display.h"

namespace plinkadoo {

/// The pictures of one animal or vehicle, which move as one. Each is at home where it stood when the figure was made.
class Figure {
public:
    /// `parts` are in drawing order; the figure's x is that of `body`.
    Figure(const DisplayObject& body, Objects parts) : bodyHome_(body.position), parts_(std::move(parts)) {
        for (const DisplayObject* part : parts_) homes_.push_back(*part);
    }

    double x() const { return bodyHome_.x + travelled_.x; }

    /// Puts every part in its place again, whatever has nudged it since.
    void moveBy(Vec step) {
        travelled_ += step;
        for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i]->position = homes_[i].position + travelled_;
    }

    void goHome() {
        travelled_ = {};
        for (std::size_t i = 0; i < parts_.size(); ++i) static_cast<Pose&>(*parts_[i]) = homes_[i];
    }

    void toFront() const { raiseAll(parts_); }

private:
    Vec bodyHome_;
    Objects parts_;
    std::vector<Pose> homes_;
    Vec travelled_;
};

}  // namespace plinkadoo
