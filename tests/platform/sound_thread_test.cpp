/*
 * Runs jobs and device ticks on a real SoundThread, with real sleeps, and checks what its
 * destructor waits for. Each test puts the thread in an inner block, so that leaving the block
 * ends it and the checks after it see the outcome. Futures mark the moment when a tick or a job
 * has been reached.
 */
#include "platform/sound_thread.h"

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace plinkadoo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(SoundThread, RunsTheJobsInTheirOrderAndThoseStillPostedAsItEnds) {
    std::mutex mutex;
    std::vector<int> ran;
    {
        SoundThread thread{[] { return std::nullopt; }};
        for (int job = 1; job <= 3; ++job) {
            thread.post([&, job] {
                // Slow jobs make it likely that some of the three are still queued when the block
                // ends.
                std::this_thread::sleep_for(1ms);
                const std::lock_guard lock{mutex};
                ran.push_back(job);
            });
        }
    }
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(SoundThread, TicksAsOftenAsTheDeviceAsksAndNotOnceItAsksForNothing) {
    std::promise<void> ticked;
    int ticks = 0;
    {
        SoundThread thread{[&]() -> std::optional<std::chrono::milliseconds> {
            // Calls 1 and 2 ask for another in 1 ms; call 3 ends the ticking.
            if (++ticks < 3) return 1ms;
            ticked.set_value();
            return std::nullopt;
        }};
        thread.post([] {});
        ticked.get_future().wait();
        // Long enough for further 1 ms ticks to show up in the count.
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(ticks, 3);
}

TEST(SoundThread, ItsEndLeavesAJobThatWaitsOnAHungServerAndTheJobKeepsWhatItHolds) {
    // Stands for a device: the thread lets go of it once the job that waits is over.
    auto device = std::make_shared<int>(1);
    const std::weak_ptr<int> held = device;
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    std::promise<void> begun;
    {
        SoundThread thread{[device = std::move(device)] { return std::nullopt; }};
        // `answered` is copied, because the job outlives the block; `begun` is used only before
        // the wait.
        thread.post([&begun, answered] {
            begun.set_value();
            answered.wait();
        });
        begun.get_future().wait();
        // The end returns, though the job waits still: were it waited for, this test would never end.
    }
    EXPECT_FALSE(held.expired());

    answer.set_value();
    while (!held.expired()) std::this_thread::sleep_for(1ms);
}

}  // namespace
}  // namespace plinkadoo
