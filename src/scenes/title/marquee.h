#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"

namespace plinkadoo {

/// One line of the credits: it carries its texts across the screen one after another, and then stays out of sight.
class MarqueeLine {
public:
    struct Crossing {
        std::string text;
        double startX;
    };
    struct Route {
        std::vector<Crossing> crossings;
        double y = 0;
        /// A frame; negative to the left.
        double speed = 0;
        /// Every frame that finds the line beyond this x is counted, and brings the next text if there is one.
        double turningPoint = 0;
        int stopsAtCount = 0;
        std::optional<double> parksAt;
    };

    MarqueeLine(Group& group, Route route);

    Text& text() { return text_; }
    int count() const { return count_; }

    void move();
    /// True if this frame was counted.
    bool turn();

private:
    Route route_;
    Text& text_;
    int count_ = 0;
};

}  // namespace plinkadoo
