#include "scenes/title/marquee.h"

namespace plinkadoo {

MarqueeLine::MarqueeLine(Group& group, Route route)
    : route_(std::move(route)),
      text_(group.addText(route_.crossings.front().text, {.font = {32}},
                          {.position = {route_.crossings.front().startX, route_.y}})) {}

void MarqueeLine::move() {
    if (count_ < route_.stopsAtCount) text_.position.x += route_.speed;
}

bool MarqueeLine::turn() {
    const bool beyond = (text_.position.x - route_.turningPoint) * route_.speed > 0;
    if (!beyond || count_ == route_.stopsAtCount) return false;
    if (++count_ < std::ssize(route_.crossings)) {
        text_.text = route_.crossings[count_].text;
        text_.position.x = route_.crossings[count_].startX;
    }
    if (count_ == route_.stopsAtCount && route_.parksAt) text_.position.x = *route_.parksAt;
    return true;
}

}  // namespace plinkadoo
