#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/devices.h"
#include "engine/display.h"
#include "engine/observer.h"

namespace plinkadoo {

struct AlertButton {
    std::string label;
    Action action;
};

struct Alert {
    std::string title;
    std::string message;
    /// Up to three.
    std::vector<AlertButton> buttons;
};

/// Draws alerts over the running scene, one at a time; further ones wait their turn.
class Alerts {
public:
    /// `beforeChange` runs just before an alert appears or goes.
    Alerts(Display display, Size area, Typesetter& typesetter, Observer& observer, Action beforeChange);

    void show(Alert alert);
    /// The alert on the screen, if any.
    const Alert* shown() const { return view_ ? &queue_.front() : nullptr; }
    const Group* view() const { return view_.get(); }

    /// Closes the alert that is shown and runs the action of its button, counted from 1. With 0, runs none.
    void answer(std::size_t button);

private:
    void present();
    void addButton(Group& panel, std::size_t number, const Bounds& place);

    Display display_;
    Size area_;
    Typesetter& typesetter_;
    Observer& observer_;
    Action beforeChange_;
    std::deque<Alert> queue_;
    std::shared_ptr<Group> view_;
};

}  // namespace plinkadoo
