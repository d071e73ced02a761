#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include <sched.h>

#include "platform/sdl.h"

namespace plinkadoo {

/// Does work by its key, one piece at a time, on a thread of the lowest priority: it runs only where a core has nothing
/// else to do, so that the frames shown meanwhile keep their pace even on a single core.
template <class Key, class Result>
class Background {
public:
    using Work = std::function<Result()>;

    Background() = default;
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    /// Does nothing for work that is asked for already, or done and not yet taken.
    void ask(const Key& key, Work work) {
        const std::lock_guard lock{mutex_};
        if ((running_ && running_->first == key) || done_.contains(key) || std::ranges::any_of(queue_, isFor(key)))
            return;
        queue_.emplace_back(key, std::move(work));
        asked_.notify_one();
    }

    /// Work that is not done yet is done here and now, even where it has begun: the thread may wait long for its turn
    /// behind other programs, and is not waited for. Nothing for work that was not asked for.
    std::optional<Result> finish(const Key& key) {
        std::unique_lock lock{mutex_};
        if (const auto done = done_.find(key); done != done_.end()) {
            std::optional<Result> result{std::move(done->second)};
            done_.erase(done);
            return result;
        }
        Work work;
        if (const auto queued = std::ranges::find_if(queue_, isFor(key)); queued != queue_.end()) {
            work = std::move(queued->second);
            queue_.erase(queued);
        } else if (running_ && running_->first == key) {
            work = running_->second;
            overtaken_ = true;
        } else {
            return std::nullopt;
        }
        lock.unlock();
        return run(work);
    }

    /// All that is done, taken.
    std::map<Key, Result> takeDone() {
        const std::lock_guard lock{mutex_};
        return std::exchange(done_, {});
    }

private:
    static auto isFor(const Key& key) {
        return [&key](const auto& queued) { return queued.first == key; };
    }

    /// Work that fails gives what a result is without it.
    static Result run(const Work& work) {
        try {
            return work();
        } catch (...) {
            return Result{};
        }
    }

    void serve(const std::stop_token& stop) {
        sched_param lowest{};
        // Where the system refuses, it runs at the normal priority.
        static_cast<void>(::sched_setscheduler(0, SCHED_IDLE, &lowest));
        std::unique_lock lock{mutex_};
        // The wait says whether work is queued, which it may well be when the stop comes: that work is dropped.
        while (asked_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
            // A copy stays queued as running, for a frame that needs the result before this is done.
            running_ = std::move(queue_.front());
            queue_.pop_front();
            const auto [key, work] = *running_;
            lock.unlock();
            Result result = run(work);
            lock.lock();
            if (!std::exchange(overtaken_, false)) done_.insert_or_assign(key, std::move(result));
            running_.reset();
        }
        // What SDL keeps for this thread, such as the reason for a file that would not load, goes only when asked.
        lock.unlock();
        SDL_TLSCleanup();
    }

    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::deque<std::pair<Key, Work>> queue_;
    std::optional<std::pair<Key, Work>> running_;
    /// Whether what is running was done meanwhile by a frame that needed it, so that its result is not kept twice.
    bool overtaken_ = false;
    std::map<Key, Result> done_;
    /// Last, so that it stops before what it uses goes.
    std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

}  // namespace plinkadoo
