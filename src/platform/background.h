#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/sdl.h"

namespace plinkadoo {

/// Does work by its key, one piece at a time, on a thread of low priority: it takes little of a core that has other
/// work, so that the frames shown meanwhile keep their pace even on a single core. Its end waits for nothing: what is
/// queued is dropped, and a piece in hand is left to end on its own, which may take long behind a busy program.
template <class Key, class Result>
class Background {
public:
    using Work = std::function<Result()>;

    Background() {
        std::thread{[state = state_] { serve(*state); }}.detach();
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background() {
        const std::lock_guard lock{state_->mutex};
        state_->stopped = true;
        state_->queue.clear();
        state_->done.clear();
        state_->asked.notify_one();
    }

    /// Does nothing for work that is asked for already, or done and not yet taken.
    void ask(const Key& key, Work work) {
        State& state = *state_;
        const std::lock_guard lock{state.mutex};
        if ((state.running && state.running->first == key) || state.done.contains(key) ||
            std::ranges::any_of(state.queue, isFor(key)))
            return;
        state.queue.emplace_back(key, std::move(work));
        state.asked.notify_one();
    }

    /// Work that is not done yet is done here and now, even where it has begun: the thread may wait long for its turn
    /// behind other programs, and is not waited for. Nothing for work that was not asked for.
    std::optional<Result> finish(const Key& key) {
        State& state = *state_;
        std::unique_lock lock{state.mutex};
        if (const auto done = state.done.find(key); done != state.done.end()) {
            std::optional<Result> result{std::move(done->second)};
            state.done.erase(done);
            return result;
        }
        Work work;
        if (const auto queued = std::ranges::find_if(state.queue, isFor(key)); queued != state.queue.end()) {
            work = std::move(queued->second);
            state.queue.erase(queued);
        } else if (state.running && state.running->first == key) {
            work = state.running->second;
            state.overtaken = true;
        } else {
            return std::nullopt;
        }
        lock.unlock();
        return run(work);
    }

    /// All that is done, taken.
    std::map<Key, Result> takeDone() {
        const std::lock_guard lock{state_->mutex};
        return std::exchange(state_->done, {});
    }

private:
    /// Low enough to leave the frames nearly all of a core that they need, and high enough for the thread to get its
    /// turn soon beside a program that keeps the core busy: an app ends only once its threads have, and a thread cannot
    /// take back a priority that it gave away. At the lowest, a quitting app waited seconds for it there.
    static constexpr int niceness = 15;

    /// Shared with the thread, which may outlive this.
    struct State {
        std::mutex mutex;
        std::condition_variable asked;
        bool stopped = false;
        std::deque<std::pair<Key, Work>> queue;
        std::optional<std::pair<Key, Work>> running;
        /// Whether what is running was done meanwhile by a frame that needed it, so that its result is not kept twice.
        bool overtaken = false;
        std::map<Key, Result> done;
    };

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

    static void serve(State& state) {
        static_cast<void>(::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), niceness));
        std::unique_lock lock{state.mutex};
        for (;;) {
            state.asked.wait(lock, [&state] { return state.stopped || !state.queue.empty(); });
            if (state.stopped) break;
            // A copy stays queued as running, for a frame that needs the result before this is done.
            state.running = std::move(state.queue.front());
            state.queue.pop_front();
            const auto [key, work] = *state.running;
            lock.unlock();
            Result result = run(work);
            lock.lock();
            if (!std::exchange(state.overtaken, false) && !state.stopped) {
                state.done.insert_or_assign(key, std::move(result));
            }
            state.running.reset();
        }
        // What SDL keeps for this thread, such as the reason for a file that would not load, goes only when asked.
        lock.unlock();
        SDL_TLSCleanup();
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace plinkadoo
