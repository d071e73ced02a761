/*
 * Runs one show at a time and calls its end action when the show reports its last frame. Both ways
 * to start go through run, which notes the show, the frame and the action, and step then moves the
 * show frame by frame. The floor is moved apart from the fades of night and day.
 */
#include "phone/lane.h"

#include <utility>

namespace plinkadoo {
namespace {

constexpr double floorByDay = 100;
constexpr double floorByNight = 478;

Rect& addLine(Stage stage, const Bounds& place, double friction) {
    Rect& line = stage.screen.root.addRect(place.size(), {.fill = {0.569, 0.365, 0.078}},
                                           {.position = {place.x, place.y}, .anchor = anchors::topLeft});
    stage.physics().addBody(line, {.motion = Motion::fixed, .friction = friction});
    return line;
}

}  // namespace

Lane::Lane(Stage stage, double floorWidth, const Bounds& topLine)
    : clock_(stage.screen.engine.clock),
      floor_(addLine(stage, {-200, floorByDay, floorWidth, 4}, 0)),
      topLine_(addLine(stage, topLine, 3)) {}

void Lane::start(Corner corner, Action onEnd) {
    run(show(corner), std::move(onEnd));
    running_->start();
}

void Lane::startSweep(Action onEnd) {
    run(*pusher_, std::move(onEnd));
    pusher_->startSweep();
}

void Lane::run(Show& show, Action onEnd) {
    running_ = &show;
    startedIn_ = clock_.now();
    onEnd_ = std::move(onEnd);
}

void Lane::step() {
    if (!running_ || startedIn_ == clock_.now() || !running_->step()) return;
    // The show and its action are cleared before the action runs, so that the action can start
    // another show without having it wiped out afterwards.
    running_ = nullptr;
    std::exchange(onEnd_, {})();
}

void Lane::nightFalls() {
    fadeAll(lines(), 0, phoneFade);
    pusher_->descend();
}

void Lane::lowerFloor() {
    floor_.position.y = floorByNight;
}

void Lane::dayBreaks() {
    floor_.position.y = floorByDay;
    fadeAll(lines(), 1, phoneFade);
}

}  // namespace plinkadoo
