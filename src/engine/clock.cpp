/*
 * Counts frames, fires timers in the order they fall due and runs the per-frame handlers.
 */
#include "engine/clock.h"

#include <algorithm>

namespace plinkadoo {

Timer Clock::after(Millis delay, Lease lease, Action action) {
    // The serial keeps timers with the same due time apart, in the order they were started. It
    // begins at 1, so a default Timer matches none.
    const Timer timer{now_ + delay, ++started_};
    timers_.emplace(timer, Callback{std::move(lease), std::move(action)});
    return timer;
}

void Clock::everyFrame(Lease lease, Action action) {
    frameHandlers_.push_back(std::make_unique<Callback>(Callback{std::move(lease), std::move(action)}));
}

void Clock::tick() {
    ++now_;
    // Timers started from here on sort after this mark, so one that restarts itself cannot hold the frame up.
    const Timer mark{now_, started_ + 1};
    while (!timers_.empty() && timers_.begin()->first < mark) {
        // Taken out of the map before it runs, because the action may start timers or cancel this
        // one.
        const Callback due = std::move(timers_.begin()->second);
        timers_.erase(timers_.begin());
        due.run();
    }
}

void Clock::runFrameHandlers() {
    std::erase_if(frameHandlers_, [](const auto& handler) { return handler->lease.expired(); });
    // The count is fixed beforehand, and the pointers keep a running handler in place if the
    // vector grows.
    for (std::size_t i = 0, count = frameHandlers_.size(); i < count; ++i) frameHandlers_[i]->run();
}

std::size_t Clock::timerCount() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return !timer.second.lease.expired(); });
}

std::size_t Clock::frameHandlerCount() const {
    return std::ranges::count_if(frameHandlers_, [](const auto& handler) { return !handler->lease.expired(); });
}

}  // namespace plinkadoo
