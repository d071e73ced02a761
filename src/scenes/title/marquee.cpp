/*
 * Slides one text at a time past a turning point; the caller owns the count and passes it to
 * move() and then turn() in each frame.
 */
#include "scenes/title/marquee.h"

namespace plinkadoo {

MarqueeLine::MarqueeLine(Group& group, Route route)
    : route_(std::move(route)),
      text_(group.addText(route_.crossings.front().text, {.font = {32}},
                          {.position = {route_.crossings.front().startX, route_.y}})) {}

void MarqueeLine::move(int count) {
    if (count < route_.stopsAtCount) text_.position.x += route_.speed;
}

bool MarqueeLine::turn(int& count) {
    // The factor of speed makes one test serve both directions: at x -201, with turning point -200
    // and speed -1.5, the product is 1.5, so the line is beyond.
    const bool beyond = (text_.position.x - route_.turningPoint) * route_.speed > 0;
    if (!beyond || count == route_.stopsAtCount) return false;
    // After the last text the line stays beyond, so the count rises in every frame until
    // stopsAtCount.
    if (++count < std::ssize(route_.crossings)) {
        text_.text = route_.crossings[count].text;
        text_.position.x = route_.crossings[count].startX;
    }
    if (count == route_.stopsAtCount && route_.parksAt) text_.position.x = *route_.parksAt;
    return true;
}

}  // namespace plinkadoo
