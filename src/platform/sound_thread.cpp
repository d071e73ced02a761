/*
 * Runs the posted jobs in batches, with the tick after each batch, on one thread until the end is
 * asked for. Both sides share one state, whose mutex guards the list of jobs and the two flags.
 */
#include "platform/sound_thread.h"

#include <utility>

namespace plinkadoo {

SoundThread::SoundThread(Tick tick) {
    state_->tick = std::move(tick);
    // The thread holds its own share of the state, so the state outlives this object if the thread
    // is detached.
    thread_ = std::thread{[state = state_] { run(*state); }};
}

SoundThread::~SoundThread() {
    std::unique_lock lock{state_->mutex};
    state_->stopping = true;
    state_->posted.notify_one();
    const bool over = state_->ended.wait_for(lock, patience, [this] { return state_->over; });
    lock.unlock();
    if (over) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void SoundThread::post(Job job) {
    const std::lock_guard lock{state_->mutex};
    state_->jobs.push_back(std::move(job));
    state_->posted.notify_one();
}

void SoundThread::run(State& state) {
    std::optional<std::chrono::milliseconds> rest;
    for (bool stopping = false; !stopping;) {
        std::vector<Job> jobs;
        {
            std::unique_lock lock{state.mutex};
            const auto woken = [&state] { return state.stopping || !state.jobs.empty(); };
            if (rest) {
                state.posted.wait_for(lock, *rest, woken);
            } else {
                state.posted.wait(lock, woken);
            }
            // Taken out under the lock but run without it, so that posting need not wait for a
            // slow job.
            jobs = std::exchange(state.jobs, {});
            // Nothing is posted once the end has begun.
            stopping = state.stopping;
        }
        for (const Job& job : jobs) job();
        jobs.clear();
        if (!stopping) rest = state.tick();
    }
    // The device goes with the last of what holds it, here and not on the thread that waits for this.
    state.tick = nullptr;
    const std::lock_guard lock{state.mutex};
    state.over = true;
    state.ended.notify_one();
}

}  // namespace plinkadoo
