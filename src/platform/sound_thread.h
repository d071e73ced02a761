#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace plinkadoo {

/// Does a sound device's work on a thread of its own: opening, closing and topping up a device can each wait as long
/// as its sound server takes to answer, and no frame may wait with them. Jobs run in the order posted, and between
/// them the thread wakes only as often as the device asks, so that a silent device costs nothing. What the jobs and
/// the tick use, they hold, since the thread may outlive this; its owner lets go of it before this ends, so that it
/// goes on this thread, with the last job.
class SoundThread {
public:
    /// The device's regular work, which says when it is needed again: nothing until a job comes, if never.
    using Tick = std::function<std::optional<std::chrono::milliseconds>()>;
    using Job = std::function<void()>;

    /// How long the end waits for the jobs posted already. A device whose server hangs may never answer, and the app
    /// must not wait for it as it quits: the thread is then left to end with the app.
    static constexpr std::chrono::milliseconds patience{250};

    explicit SoundThread(Tick tick);
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;
    ~SoundThread();

    void post(Job job);

private:
    struct State {
        std::mutex mutex;
        std::condition_variable posted;
        std::condition_variable ended;
        std::vector<Job> jobs;
        bool stopping = false;
        bool over = false;
        Tick tick;
    };

    static void run(State& state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
};

}  // namespace plinkadoo
