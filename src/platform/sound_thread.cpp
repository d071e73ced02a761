#include "platform/sound_thread.h"

#include <utility>

namespace plinkadoo {

SoundThread::SoundThread(Tick tick)
    : tick_(std::move(tick)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void SoundThread::post(Job job) {
    const std::lock_guard lock{mutex_};
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void SoundThread::run(const std::stop_token& stop) {
    std::optional<std::chrono::milliseconds> rest;
    std::unique_lock lock{mutex_};
    for (;;) {
        const auto anyJob = [this] { return !jobs_.empty(); };
        if (rest) {
            posted_.wait_for(lock, stop, *rest, anyJob);
        } else {
            posted_.wait(lock, stop, anyJob);
        }
        const std::vector<Job> jobs = std::exchange(jobs_, {});
        lock.unlock();
        for (const Job& job : jobs) job();
        if (stop.stop_requested()) return;
        rest = tick_();
        lock.lock();
    }
}

}  // namespace plinkadoo
