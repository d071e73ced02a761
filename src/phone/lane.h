#pragma once

#include <array>
#include <functional>
#include <memory>

#include "phone/show.h"

namespace plinkadoo {

/// How long things on the phone take to appear or to go.
inline constexpr Millis phoneFade = 600ms;

/// The band at the top of the phone, between its floor and its top line, with the four shows that cross it.
class Lane {
public:
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;
    virtual ~Lane() = default;

    /// The show moves from the next frame on, whether a touch or a timer starts it.
    void start(Corner corner, Action onEnd);
    void startSweep(Action onEnd);
    bool isRunning() const { return running_ != nullptr; }
    bool isRunning(Corner corner) const { return running_ == &show(corner); }
    /// Call it every frame.
    virtual void step();

    virtual void cornerReleased(Corner /*corner*/) {}
    virtual void keypadLocked() {}
    /// Puts what belongs above the progress stars back on top.
    virtual void raiseTrim() {}

    virtual void nightFalls();
    /// Moves the floor to the bottom of the screen, for the stars to fall on.
    void lowerFloor();
    virtual void dayBreaks();

protected:
    /// Adds the two lines.
    Lane(Stage stage, double floorWidth, const Bounds& topLine);

    /// Makes the show that a corner key starts.
    template <class Kind, class... Arguments>
    void cast(Corner corner, Arguments&&... arguments) {
        auto made = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        if constexpr (std::is_base_of_v<Pusher, Kind>) pusher_ = made.get();
        shows_.at(static_cast<std::size_t>(corner)) = std::move(made);
    }
    Objects lines() const { return {&floor_, &topLine_}; }

private:
    Show& show(Corner corner) const { return *shows_.at(static_cast<std::size_t>(corner)); }
    void run(Show& show, Action onEnd);

    const Clock& clock_;
    Rect& floor_;
    Rect& topLine_;
    std::array<std::unique_ptr<Show>, 4> shows_;
    Pusher* pusher_ = nullptr;
    Show* running_ = nullptr;
    /// A timer runs in the frame that it starts the show in, before the lane's step.
    Frames startedIn_{-1};
    Action onEnd_;
};

/// Who lives in a toy phone: the pictures on the corner keys, and the lane that goes with them.
struct Theme {
    Keypad::Look keypad;
    std::function<std::unique_ptr<Lane>(Stage)> buildLane;
};

}  // namespace plinkadoo
