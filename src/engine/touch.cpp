/*
 * Turns finger events into handler calls. deliver records where the finger is, then dispatch lists
 * either the focused listener alone or those that collect finds under the point, and calls them
 * from the top down until one consumes the event. The focus is held as a weak pointer, so it does
 * not keep a listener alive, and it is dropped when the touch ends.
 */
#include "engine/touch.h"

namespace plinkadoo {

void Touch::takeFocus() {
    router_.focus_ = listener_;
}

bool Touch::hasFocus() const {
    return router_.focus_.lock() == listener_;
}

bool Touch::isTaken() const {
    return router_.hasFocus() && !hasFocus();
}

void TouchRouter::listen(DisplayObject& object, Lease lease, TouchHandler handler) {
    object.listener_ =
        std::make_shared<TouchListener>(TouchListener{object.weak_from_this(), std::move(lease), std::move(handler)});
}

void TouchRouter::deliver(Phase phase, Vec point, const Group* reach) {
    if (phase == Phase::began) {
        cancel(reach);
    } else if (!finger_) {
        return;
    }
    finger_ = point;
    // The finger is forgotten before the last event goes out, so a handler that calls cancel finds
    // no touch in progress and cannot recurse.
    if (phase == Phase::ended || phase == Phase::cancelled) finger_.reset();
    if (reach) dispatch(phase, point, *reach);
    if (!finger_) releaseFocus();
}

void TouchRouter::cancel(const Group* reach) {
    if (finger_) deliver(Phase::cancelled, *finger_, reach);
}

bool TouchRouter::hasFocus() const {
    return isAttached(focus_.lock());
}

bool TouchRouter::isAttached(const std::shared_ptr<TouchListener>& listener) {
    if (!listener || listener->lease.expired()) return false;
    const auto object = listener->object.lock();
    return object && object->listener_ == listener;
}

void TouchRouter::collect(const DisplayObject& object, Vec point, Listeners& lowestFirst) {
    if (!object.visible || object.alpha <= 0) return;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) collect(*child, point, lowestFirst);
    } else if (object.listener_ && object.covers(point)) {
        lowestFirst.push_back(object.listener_);
    }
}

void TouchRouter::dispatch(Phase phase, Vec point, const Group& reach) {
    // The list keeps each handler alive while it runs, even if it removes its own object.
    Listeners listeners;
    if (hasFocus()) {
        listeners.push_back(focus_.lock());
    } else {
        collect(reach, point, listeners);
    }
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        // An earlier handler may have removed this object, replaced its listener or ended its
        // lease.
        if (!isAttached(*listener)) continue;
        const Vec inGroup = (*listener)->object.lock()->parent()->transform().invert(point);
        Touch touch{phase, inGroup, *this, *listener};
        (*listener)->handler(touch);
        // Taking the focus does not end the loop: objects beneath still get this event unless it
        // is consumed, and can ask isTaken.
        if (touch.consumed_) return;
    }
}

}  // namespace plinkadoo
