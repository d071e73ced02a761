#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace plinkadoo {

using namespace std::chrono_literals;

inline constexpr int framesPerSecond = 30;
inline constexpr double secondsPerFrame = 1.0 / framesPerSecond;

using Millis = std::chrono::milliseconds;
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;
/// Counts both milliseconds and frames exactly.
using Ticks = std::common_type_t<Millis, Frames>;

using Action = std::function<void()>;

/// Ties a callback to its owner: once the lease has expired, the callback never runs.
using Lease = std::weak_ptr<const void>;

struct Callback {
    Lease lease;
    Action action;

    void run() const {
        if (action && !lease.expired()) action();
    }
};

/// Names a timer, and sorts timers in the order in which they fire.
struct Timer {
    Ticks due{};
    std::uint64_t serial = 0;

    bool operator<(const Timer& other) const { return due != other.due ? due < other.due : serial < other.serial; }
};

/// The only time that the engine knows: a count of frames, with the timers and per-frame handlers that hang on it.
class Clock {
public:
    Frames now() const { return now_; }

    Timer after(Millis delay, Lease lease, Action action);
    void cancel(Timer timer) { timers_.erase(timer); }
    void everyFrame(Lease lease, Action action);

    /// Moves on to the next frame and fires the timers that were due by then.
    void tick();
    /// A handler added meanwhile first runs in the next frame.
    void runFrameHandlers();

    std::size_t timerCount() const;
    std::size_t frameHandlerCount() const;

private:
    Frames now_{0};
    std::uint64_t started_ = 0;
    std::map<Timer, Callback> timers_;
    std::vector<std::unique_ptr<Callback>> frameHandlers_;
};

}  // namespace plinkadoo
