#include "platform/background.h"

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <thread>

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

}  // namespace
}  // namespace plinkadoo
