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
        /// Beyond this x the line takes its next text, if there is one.
        double turningPoint = 0;
        int stopsAtCount = 0;
        std::optional<double> parksAt;
    };

    MarqueeLine(Group& group, Route route);

    Text& text() { return text_; }

    // `count` is of the frames that have found the line beyond its turning point.
    void move(int count);
    /// True if this frame was counted.
    bool turn(int& count);

private:
    Route route_;
    Text& text_;
};

}  // namespace plinkadoo
