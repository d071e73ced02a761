#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"

namespace plinkadoo {

enum class Phase { began, moved, ended, cancelled };

class TouchRouter;

/// One event of the finger, as one object's handler receives it.
class Touch {
public:
    const Phase phase;
    /// In the coordinates of the object's group, like the object's own position.
    const Vec point;

    /// Sends the rest of this touch to this handler alone, wherever the finger goes.
    void takeFocus();
    bool hasFocus() const;
    /// Whether an object above has taken the focus.
    bool isTaken() const;
    /// Keeps this event from the objects beneath.
    void consume() { consumed_ = true; }

private:
    friend class TouchRouter;
    Touch(Phase phase, Vec point, TouchRouter& router, const std::shared_ptr<TouchListener>& listener)
        : phase(phase), point(point), router_(router), listener_(listener) {}

    TouchRouter& router_;
    const std::shared_ptr<TouchListener>& listener_;
    bool consumed_ = false;
};

using TouchHandler = std::function<void(Touch&)>;

/// An object's touch handler.
struct TouchListener {
    std::weak_ptr<DisplayObject> object;
    Lease lease;
    TouchHandler handler;
};

/// Follows one finger and hands its events to the objects under it, from the top down, or to the one with the focus.
class TouchRouter {
public:
    /// An object has one handler; a new one replaces it.
    static void listen(DisplayObject& object, Lease lease, TouchHandler handler);
    static void stopListening(DisplayObject& object) { object.listener_.reset(); }

    /// Only the objects in `reach` can be touched; with none, the event is swallowed.
    void deliver(Phase phase, Vec point, const Group* reach);
    /// Cancels the touch in progress, if any.
    void cancel(const Group* reach);

    bool hasFocus() const;
    void releaseFocus() { focus_.reset(); }

private:
    friend class Touch;
    using Listeners = std::vector<std::shared_ptr<TouchListener>>;

    static bool isAttached(const std::shared_ptr<TouchListener>& listener);
    static void collect(const DisplayObject& object, Vec point, Listeners& lowestFirst);
    void dispatch(Phase phase, Vec point, const Group& reach);

    std::optional<Vec> finger_;
    std::weak_ptr<TouchListener> focus_;
};

}  // namespace plinkadoo
