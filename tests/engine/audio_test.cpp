/*
 * Tests playing, streaming and recording on a Rig, whose clock runs at 30 frames a second.
 * Completion notes land in the rig's log, which the tests read after a set number of frames;
 * sounds and recordings are real files in the rig's folder. The recording tests drive start,
 * frames and stop in that order, then look at the file that is left.
 */
#include <sys/stat.h>

#include "support/rig.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;

class Sounds : public Rig {
protected:
    Sound lasting(std::size_t millis) {
        putSound(folder / "sound.wav", millis);
        return scope.loadSound("sound.wav");
    }
};

TEST_F(Sounds, CompleteWhenOverReplacedOrStoppedButNotWhileLoopingOrPaused) {
    const Sound second = lasting(1000);
    second.play({.onComplete = note("over")});
    second.play({.channel = 2, .onComplete = note("replaced")});
    // This second play on channel 2 ends the one before, whose completion is still told.
    second.play({.channel = 2, .loop = true, .onComplete = note("stopped")});
    runFrames(10);
    engine.audio.pauseAll();
    runFrames(100);
    engine.audio.resumeAll();
    // Ten frames before the pause and nineteen after make 29 of the 30 that a second lasts; the
    // hundred paused frames do not count.
    runFrames(19);
    EXPECT_THAT(log, ElementsAre("replaced"));
    runFrames(1);
    EXPECT_THAT(log, ElementsAre("replaced", "over"));
    engine.audio.stop(2);
    runFrames(1);
    EXPECT_THAT(log, ElementsAre("replaced", "over", "stopped"));
}

TEST_F(Sounds, AnyFreeChannelSparesTheFirstEight) {
    const Sound sound = lasting(1000);
    for (int i = 0; i < 100; ++i) sound.play();
    for (int channel = 1; channel <= 8; ++channel) engine.audio.stop(channel);
    EXPECT_EQ(engine.stats().playing, 56);
}

TEST_F(Sounds, WhatIsMissingCorruptEmptyOrReleasedPlaysNothing) {
    put(folder / "corrupt.wav", "RIFF and then nonsense");
    putSound(folder / "empty.wav", 0);
    // Opening a pipe that has no writer would block, so a failure here can show as a hang.
    ASSERT_EQ(::mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
    for (const char* file : {"missing.wav", "corrupt.wav", "empty.wav", "pipe.wav"}) {
        scope.loadSound(file).play({.onComplete = note(file)});
        scope.openRecording(file).play();
    }
    const Sound released = lasting(100);
    scope.release(released);
    released.play();
    EXPECT_EQ(engine.stats(), EngineStats{});
    runFrames(1);
    // A sound that cannot play still completes, once for each of the four files.
    EXPECT_EQ(log.size(), 4);
}

TEST_F(Sounds, AStreamLoopsWithoutAGapFromWhereverItBegins) {
    SoundWriter writer{folder / "ramp.wav", SoundFormat::wav, 1000};
    writer.write({1, -2, 3});
    writer.finish();
    const struct {
        bool loop;
        std::int64_t from;
        Samples played;
    } cases[] = {
        {true, 0, {1, -2, 3, 1, -2, 3}},
        {true, 7, {-2, 3, 1, -2, 3, 1, -2}},
        {false, 1, {-2, 3}},
        {false, 3, {}},
    };
    // A read ends at the sound's last sample even when asked for more. From 7, which is 1 past two
    // rounds of 3, four reads give {-2, 3}, {1, -2}, {3} and {1, -2}: seven samples, not eight.
    for (const auto& [loop, from, wanted] : cases) {
        StreamReader reader{*Clip::open(folder / "ramp.wav", Loading::stream), loop, from};
        Samples played;
        for (int piece = 0; piece < 4; ++piece) std::ranges::copy(reader.read(2), std::back_inserter(played));
        EXPECT_EQ(played, wanted) << loop << " from " << from;
    }
}

using Recordings = Rig;

TEST_F(Recordings, ShareOneMicrophoneThatIsOpenOnlyWhileNeeded) {
    Recorder& first = scope.addRecorder("first.aif");
    Recorder& second = scope.addRecorder("second.pcm");
    first.start();
    runFrames(30);
    second.start();
    runFrames(30);
    engine.setSuspended(true);
    EXPECT_FALSE(microphone.isOpen());
    engine.setSuspended(false);
    EXPECT_TRUE(first.stop());
    runFrames(15);
    EXPECT_TRUE(second.stop());

    EXPECT_FALSE(microphone.isOpen());
    // Both recordings go on after the suspension: 60 frames make 2000ms, and 30 + 15 make 1500ms.
    EXPECT_EQ(Clip::open(folder / "first.aif", Loading::stream)->length, 2000ms);
    EXPECT_EQ(Clip::open(folder / "second.pcm", Loading::stream)->length, 1500ms);
    // The .aif name gives an AIFF file, which starts with FORM, and the .pcm name a WAV file.
    EXPECT_THAT(contentOf(folder / "first.aif"), testing::StartsWith("FORM"));
    EXPECT_THAT(contentOf(folder / "second.pcm"), testing::StartsWith("RIFF"));
}

TEST_F(Recordings, ThatFailOrAreDroppedLeaveTheOldFileAndNoDraft) {
    const auto file = folder / "slot";
    put(file, "the old recording");
    put(draftOf(file), "left by a crash");
    Recorder& recorder = scope.addRecorder("slot");
    EXPECT_FALSE(exists(draftOf(file)));

    recorder.start();
    // No frame has run since the start, so nothing was captured.
    EXPECT_FALSE(recorder.stop()) << "no sample";

    {
        const FullDisk full;
        recorder.start();
        runFrames(5);
        EXPECT_FALSE(recorder.stop()) << "full disk";
    }

    recorder.start();
    runFrames(5);
    scope.end();
    EXPECT_FALSE(microphone.isOpen());
    EXPECT_EQ(contentOf(file), "the old recording");
    EXPECT_FALSE(exists(draftOf(file)));
}

TEST_F(Recordings, NeverFollowALinkInTheDraftsPlace) {
    const auto elsewhere = folder / "elsewhere";
    put(elsewhere, "precious");
    Recorder& recorder = scope.addRecorder("slot.aif");
    // Made after addRecorder, which deletes a draft that it finds.
    create_symlink(elsewhere, draftOf(folder / "slot.aif"));
    recorder.start();
    runFrames(3);
    EXPECT_TRUE(recorder.stop());
    EXPECT_TRUE(contentOf(elsewhere) == "precious");
    EXPECT_EQ(Clip::open(folder / "slot.aif", Loading::stream)->length, 100ms);
}

}  // namespace
}  // namespace plinkadoo
