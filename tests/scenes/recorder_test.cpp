/*
 * Works the two recorder scenes by tapping their rows and reads back the labels, the sounds, the
 * microphone and the files on disk. One press of a row's record button starts a recording and the
 * next ends it and plays it back; while a playback runs or waits paused, the record buttons of
 * idle rows pause and resume it. The temporary folder outlives each opened scene, so a message
 * recorded in one can be heard in another.
 */
#include "shell/recording_slots.h"
#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Rows count from 1, so row 1 lies at y 90 and row 6 at 340.
Vec record(int row) {
    return {94, 40.0 + 50 * row};
}
Vec play(int row) {
    return {218, 40.0 + 50 * row};
}
Vec onOff(int row) {
    return {299, 40.0 + 50 * row};
}

class Recorders : public testing::Test {
protected:
    void open(const std::string& scene, SimulatorOptions options = {}) {
        // Replaces any folder the caller passed, so that the scenes opened in one test share their
        // files.
        options.documents = folder.path();
        user = Player::in(scene, options);
    }
    void recordFor(Millis time, int row) {
        user->tap(record(row));
        user->wait(time);
        user->tap(record(row));
    }
    std::string label(int row) {
        for (const ObjectInfo& object : user->simulator().objects()) {
            // Found by its place: the text centred exactly on the record button is that row's
            // label.
            if (object.kind == "text" && object.centre == record(row)) return object.name;
        }
        return "";
    }
    // Reads the file anew on each call, so it sees what was saved and not what the scene holds in
    // memory.
    bool isOn(const std::string& key) { return Box{folder.path() / "rectogle.json"}.flag(key); }

    TemporaryFolder folder;
    std::unique_ptr<Player> user;
};

TEST_F(Recorders, AMessagePlaysBackTurnsItsSlotOnAndAnswersTheToyPhone) {
    open("recorder");
    recordFor(5s, 2);
    EXPECT_THAT(user->listen(), ElementsAre(heard(0ms, "button.wav"), heard(0ms, "recording2.aif")));
    EXPECT_EQ(user->framesUntil([&] { return label(2) != "Pause"; }), 150);
    EXPECT_EQ(label(2), "Record");
    EXPECT_EQ(user->engine().stats().sounds, 1);

    open("playcolors");
    user->tap(keys::phone);
    // Slot 2 is the only one on, so the answer is certain: 4500 ms are 135 frames, plus one.
    EXPECT_THAT(user->listen(5s), Contains(heard(Frames{136}, "recording2.aif", 2)));
}

TEST_F(Recorders, PraiseStopsAtThreeSecondsAndCanReplaceTheBuiltInVoice) {
    open("positiverecorder");
    recordFor(1s, 6);
    user->wait(1s);
    user->tap(record(6));
    // Nothing is pressed here: the recording ends by itself after 3 s and plays at once.
    EXPECT_THAT(user->listen(3s), ElementsAre(heard(0ms, "button.wav"), heard(3000ms, "posrecording6.aif")));
    EXPECT_EQ(label(6), "Pause");
    // The box below the six rows, where a seventh would be (40 + 50 * 7 = 390). With it switched,
    // the recorded praise is sure to be chosen.
    user->tap({299, 390});

    open("learnshapes");
    user->answerRight(5);
    EXPECT_THAT(user->listen(4500ms), Contains(heard(4500ms, "posrecording6.aif", 2)));
}

TEST_F(Recorders, AnyRowPausesAndResumesThePlaybackAndEveryRowSaysWhatItsPressDoes) {
    open("recorder");
    user->tap(record(5));
    recordFor(1s, 1);
    user->tap(record(4));
    user->tap(play(6));
    // The message lasts 1 s, so "Resume" after 5 s proves it paused. Row 6 has no file to play,
    // and row 5 records all the while.
    user->wait(5s);
    EXPECT_THAT((Names{label(1), label(4), label(5)}), ElementsAre("Resume", "Resume", "Stop"));
    user->tap(record(4));
    EXPECT_THAT((Names{label(1), label(4), label(5)}), ElementsAre("Pause", "Pause", "Stop"));
    user->wait(1s);
    EXPECT_THAT((Names{label(1), label(4), label(5)}), ElementsAre("Record", "Record", "Stop"));
    user->tap(record(4));
    EXPECT_EQ(label(4), "Stop");
}

TEST_F(Recorders, ARowThatRecordsStopsWhateverPlaysOrWaitsPaused) {
    const struct {
        const char* scene;
        SlotSet slots;
        /// Half a second apart.
        std::vector<Vec> presses;
        // Time run after the last press. In the last case row 1 has recorded for 2 * 0.5 s by
        // then, and 2 s more reach the limit of 3 s.
        Millis then;
        /// Of rows 1 to 3.
        Names labels;
        // True where row 3 still records at the end, as it was pressed before a playback began;
        // pressed later, it only pauses the playback.
        bool listening;
    } cases[] = {
        {"recorder", ownSlots, {record(1), play(2), record(1)}, 0ms, {"Pause", "Pause", "Pause"}, false},
        {"recorder", ownSlots, {record(1), play(2), record(3), record(1)}, 0ms, {"Pause", "Pause", "Pause"}, false},
        {"recorder", ownSlots, {record(1), record(3), play(2), record(1)}, 0ms, {"Pause", "Pause", "Stop"}, true},
        {"positiverecorder", positiveSlots, {record(1), play(2), record(1)}, 0ms, {"Pause", "Pause", "Pause"}, false},
        // Its time limit stops it as well.
        {"positiverecorder", positiveSlots, {record(1), play(2), record(3)}, 2s, {"Pause", "Pause", "Pause"}, false},
    };
    int number = 0;
    for (const auto& [scene, slots, presses, then, labels, listening] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << ++number);
        // Settings and messages of the case before must not carry over.
        for (const auto& entry : std::filesystem::directory_iterator{folder.path()}) remove(entry.path());
        // Longer than any case, so that it plays throughout.
        putSound(folder.path() / (slots.fileStem + "2.aif"), 10000);
        open(scene);
        for (const Vec& press : presses) {
            user->wait(500ms);
            user->tap(press);
        }
        EXPECT_THAT(user->listen(then), Contains(testing::Field(&Heard::file, slots.fileStem + "1.aif")));
        EXPECT_EQ((Names{label(1), label(2), label(3)}), labels);
        EXPECT_EQ(user->simulator().microphone().isOpen(), listening);
        EXPECT_TRUE(isOn(slots.keyStem + "1"));

        // The next press does what row 1 now says.
        user->tap(record(1));
        EXPECT_THAT((Names{label(1), label(2)}), ElementsAre("Resume", "Resume"));
        EXPECT_EQ(user->simulator().microphone().isOpen(), listening);
    }
}

TEST_F(Recorders, NoPressRecordsOverAPlaybackThatIsHeardOrWaitsPaused) {
    const auto first = folder.path() / "recording1.aif";
    const auto labels = [&] { return Names{label(1), label(2), label(3)}; };
    const auto recordsNothing = [&] { return !user->simulator().microphone().isOpen(); };
    open("recorder");
    recordFor(1s, 2);
    user->wait(2s);
    recordFor(2s, 1);
    const std::string message = contentOf(first);

    // Row 2's shorter playback ends while row 1's still runs.
    user->tap(play(2));
    // Row 2's message lasts 1 s and row 1's 2 s, so after 1.5 s row 1 has 0.5 s left. That rest is
    // paused below and runs out in the 1 s wait after it resumes.
    user->wait(1500ms);
    EXPECT_THAT(labels(), ElementsAre("Pause", "Pause", "Pause"));
    user->tap(record(1));
    EXPECT_THAT(labels(), ElementsAre("Resume", "Resume", "Resume"));
    EXPECT_TRUE(recordsNothing());

    // And while row 1's waits paused.
    user->tap(play(2));
    user->wait(1500ms);
    EXPECT_THAT(labels(), ElementsAre("Resume", "Resume", "Resume"));
    user->tap(record(3));
    EXPECT_THAT(labels(), ElementsAre("Pause", "Pause", "Pause"));
    EXPECT_TRUE(recordsNothing());
    user->wait(1s);
    EXPECT_THAT(labels(), ElementsAre("Record", "Record", "Record"));

    // A message played by its Play button holds recordings back as well.
    user->tap(play(1));
    user->tap(record(1));
    EXPECT_THAT(labels(), ElementsAre("Resume", "Resume", "Resume"));
    EXPECT_TRUE(recordsNothing());
    // Compared outside EXPECT_EQ, so a failure prints the short text and not the bytes of both
    // files.
    EXPECT_TRUE(contentOf(first) == message) << "recording1 replaced";
}

TEST_F(Recorders, AFailedOrAbandonedRecordingChangesNothing) {
    const auto file = folder.path() / "recording1.aif";
    putSound(file, 500);
    const std::string before = contentOf(file);

    open("recorder", {.microphone = "none"});
    recordFor(1s, 1);
    EXPECT_THAT(user->listen(), ElementsAre(heard(0ms, "button.wav")));
    EXPECT_EQ(label(1), "Record");

    open("recorder");
    user->tap(record(1));
    user->wait(1s);
    // The old message must play here although a new one is being recorded, so the file cannot have
    // been overwritten yet.
    user->tap(play(1));
    EXPECT_TRUE(user->hasHeard("recording1.aif"));
    user->tap({160, 445});
    EXPECT_FALSE(user->simulator().microphone().isOpen());
    user->tap(record(2));
    EXPECT_THAT(user->listen(2s), IsEmpty());

    EXPECT_EQ(user->scene(), "title");
    EXPECT_EQ(contentOf(file), before);
    // A finished recording would have switched the slot on, and none was finished.
    EXPECT_FALSE(isOn("rec1") || exists(draftOf(file)));
}

TEST_F(Recorders, TheBoxSwitchesASlotThatHasNoFile) {
    open("recorder");
    user->tap(onOff(3));
    EXPECT_TRUE(isOn("rec3"));
    user->tap(play(3));
    EXPECT_THAT(user->listen(), ElementsAre(heard(0ms, "button.wav")));
    user->tap(onOff(3));
    EXPECT_FALSE(isOn("rec3"));
}

TEST_F(Recorders, NameTheirFilesAndSetTheAudioModeByPlatform) {
    // Among the cases below only iOS 5.1 expects modes. As text "10.3" sorts before "5.1", so the
    // two versions tell a numeric comparison from a textual one.
    const Names ios5{"play-and-record", "play-and-record", "media-playback", "media-playback"};
    const struct {
        SimulatorOptions options;
        const char* file;
        // Empty where a case names none, which demands that no mode is set.
        Names modes;
    } cases[] = {
        {{.platform = Platform::android, .platformVersion = "5.0"}, "posrecording3.aif"},
        {{.platform = Platform::android, .device = true}, "posrecording3.pcm"},
        {{.platform = Platform::ios, .platformVersion = "5.1", .device = true}, "posrecording3.aif", ios5},
        {{.platform = Platform::ios, .platformVersion = "10.3", .device = true}, "posrecording3.aif"},
        {{.device = true}, "posrecording3"},
    };
    for (const auto& [options, file, modes] : cases) {
        open("positiverecorder", options);
        recordFor(100ms, 3);
        EXPECT_TRUE(user->hasHeard(file)) << file;
        user->tap({160, 445});
        EXPECT_EQ(user->events("audiomode"), modes);
    }
}

}  // namespace
}  // namespace plinkadoo
