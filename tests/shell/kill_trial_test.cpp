#include <charconv>
#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "shell/settings.h"
#include "support/rig.h"

namespace plinkadoo {
namespace {

/// Hears as many samples as it is told to, once.
class Voice : public Microphone {
public:
    int sampleRate() const override { return 1000; }
    void open() override {}
    void close() override {}
    Samples read() override { return std::exchange(next_, {}); }

    void say(std::size_t samples) { next_.assign(samples, 1000); }

private:
    Samples next_;
};

/// Each version of the files is a lesson more, whose number is the rating state and gives the recording's length.
std::int64_t lengthOf(std::int64_t version) {
    return version == 0 ? 0 : 1 + version % 997;
}

/// Saves and records as the app does, a version at a time, and says which version it begins before it touches a file.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& folder, std::int64_t first, int report) {
    Box box{folder / "settings.json"};
    Settings settings{box};
    Voice voice;
    MicrophoneFeed feed{voice};
    Observer nobody;
    SaveWatch watch{nobody};
    Recorder recorder{feed, folder / "recording1", watch};
    for (std::int64_t version = first;; ++version) {
        if (::write(report, &version, sizeof version) != sizeof version) ::_exit(1);
        settings.addStars(static_cast<int>(version * 10 - settings.starBalance()));
        replaceFile(folder / "rating.data", std::to_string(version));
        recorder.start();
        voice.say(lengthOf(version));
        feed.update();
        recorder.stop();
    }
}

/// The version that each file holds, or -1 if it is not whole.
struct Versions {
    std::int64_t stars;
    std::int64_t rating;
    std::int64_t recordingLength;
};

std::int64_t numberIn(const FileContent& read) {
    if (read.found == Found::nothing) return 0;
    const char* end = read.content.data() + read.content.size();
    std::int64_t number = -1;
    const auto [last, error] = std::from_chars(read.content.data(), end, number);
    return error == std::errc{} && last == end ? number : -1;
}

Versions read(const std::filesystem::path& folder) {
    const Box box{folder / "settings.json"};
    const auto recording = SoundReader::open(folder / "recording1");
    return {
        .stars = exists(folder / "settings.json.damaged") ? -1 : box.count("starcount") / 10,
        .rating = numberIn(readFile(folder / "rating.data", 20)),
        .recordingLength = recording                       ? recording->length()
                           : exists(folder / "recording1") ? -1
                                                           : 0,
    };
}

TEST(KillTrial, EveryFileIsTheOldVersionOrTheNewOneAfterAKillAtAnyMoment) {
    constexpr int kills = 500;
    const TemporaryFolder folder;
    std::mt19937 random{12};
    Versions before{0, 0, 0};
    std::int64_t next = 1;
    for (int kill = 0; kill < kills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t saver = ::fork();
        if (saver == 0) saveUntilKilled(folder.path(), next, pipe[1]);
        ::close(pipe[1]);
        std::int64_t begun = 0;
        ASSERT_EQ(::read(pipe[0], &begun, sizeof begun), sizeof begun);
        ::usleep(std::uniform_int_distribution{0, 8000}(random));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver failed by itself";
        for (std::int64_t later = 0; ::read(pipe[0], &later, sizeof later) == sizeof later;) begun = later;
        ::close(pipe[0]);

        // The version begun last may or may not have reached each file, which otherwise holds the one before.
        const auto older = [&](std::int64_t Versions::*file, auto of) {
            return begun == next ? before.*file : of(begun - 1);
        };
        const auto same = [](std::int64_t version) { return version; };
        const Versions found = read(folder.path());
        EXPECT_THAT(found.stars, testing::AnyOf(begun, older(&Versions::stars, same))) << kill;
        EXPECT_THAT(found.rating, testing::AnyOf(begun, older(&Versions::rating, same))) << kill;
        EXPECT_THAT(found.recordingLength, testing::AnyOf(lengthOf(begun), older(&Versions::recordingLength, lengthOf)))
            << kill;
        if (testing::Test::HasFailure()) return;
        before = found;
        next = begun + 1;
    }
}

}  // namespace
}  // namespace plinkadoo
