#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace plinkadoo {

/// Does a sound device's work on a thread of its own: opening, closing and topping up a device can each wait as long
/// as its sound server takes to answer, and no frame may wait with them. Jobs run in the order posted, and between
/// them the thread wakes only as often as the device asks, so that a silent device costs nothing.
class SoundThread {
public:
    /// The device's regular work, which says when it is needed again: nothing until a job comes, if never.
    using Tick = std::function<std::optional<std::chrono::milliseconds>()>;
    using Job = std::function<void()>;

    explicit SoundThread(Tick tick);
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;
    /// Runs the jobs that are posted already, and ends.
    ~SoundThread() = default;

    void post(Job job);

private:
    void run(const std::stop_token& stop);

    Tick tick_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::vector<Job> jobs_;
    /// Last, so that it ends before what it uses.
    std::jthread thread_;
};

}  // namespace plinkadoo
