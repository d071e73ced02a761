#include "platform/background.h"

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace plinkadoo {
namespace {

using namespace std::chrono_literals;

TEST(Background, AFrameThatNeedsWorkDoesItAtOnceEvenWhereTheThreadHasBegunIt) {
    Background<int, int> background;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> begun = 0;
    // The thread's own run of the first piece is held up, as it is behind a busy program; a frame's is not.
    background.ask(1, [&] {
        if (begun++ == 0) released.wait();
        return 10;
    });
    background.ask(2, [] { return 20; });
    while (begun == 0) std::this_thread::sleep_for(1ms);

    EXPECT_EQ(background.finish(1), 10);
    EXPECT_EQ(background.finish(2), 20);
    EXPECT_EQ(background.finish(3), std::nullopt);

    // What the thread ends up with of the first piece is not kept as well, once it is done with it.
    release.set_value();
    background.ask(4, [] { return 40; });
    std::map<int, int> done;
    while (done.empty()) {
        std::this_thread::sleep_for(1ms);
        done = background.takeDone();
    }
    EXPECT_EQ(done, (std::map<int, int>{{4, 40}}));
    EXPECT_EQ(background.finish(1), std::nullopt);
}

TEST(Background, AStopDropsWhatIsQueuedAndWaitsForNoPieceInHand) {
    struct Log {
        std::mutex mutex;
        std::vector<std::string> entries;

        void add(const std::string& entry) {
            const std::lock_guard lock{mutex};
            entries.push_back(entry);
        }
    };
    const auto log = std::make_shared<Log>();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<void> begin;
    {
        Background<int, int> background;
        // Slow pieces, the first of them held up behind a busy program for longer than a quitting app may take.
        for (int key = 1; key <= 4; ++key) {
            background.ask(key, [log, key, released, &begin] {
                if (key == 1) begin.set_value();
                released.wait_for(key == 1 ? 10s : 100ms);
                log->add("did " + std::to_string(key));
                return key;
            });
        }
        begin.get_future().wait();
    }
    log->add("stopped");
    release.set_value();

    // The thread lets go of its work, what was queued too, once it has ended.
    const auto patience = std::chrono::steady_clock::now() + 1min;
    while (log.use_count() > 1 && std::chrono::steady_clock::now() < patience) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(log.use_count(), 1);
    EXPECT_THAT(log->entries, testing::ElementsAre("stopped", "did 1"));
}

}  // namespace
}  // namespace plinkadoo
