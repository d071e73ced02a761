#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/picture_button.h"
#include "shell/recording_slots.h"
#include "shell/screen.h"

namespace plinkadoo {

/// What sets one recorder apart from the other.
struct RecorderRules {
    struct Caption {
        std::string text;
        double size;
        Vec centre;
        Color color = black;
    };
    /// A further On/Off box, below those of the slots.
    struct Switch {
        std::string key;
        double y;
    };

    SlotSet slots;
    std::vector<Caption> captions;
    std::vector<Switch> switches;
    std::optional<Millis> timeLimit;
    bool readiesAudioModeAtOnce = false;
};

RecorderRules ownMessages();
RecorderRules positiveMessages();

/// Six rows, each of which records into its slot, plays it back, and switches it on or off.
class RecorderScreen : public Screen {
public:
    RecorderScreen(App& app, RecorderRules rules);

private:
    /// Of the playbacks, which all rows share: idle only while none plays or waits paused.
    enum class State { idle, playing, paused };

    struct Row {
        int slot;
        Recorder& recorder;
        Rect& onMarker;
        PictureButton recordButton;
        Timer limit;
    };

    void addCaption(const RecorderRules::Caption& caption);
    /// Returns the switch's on marker.
    Rect& addSwitch(const std::string& key, double y);
    void addRow(int slot);

    void pressRecord(Row& row);
    void startRecording(Row& row);
    void stopRecording(Row& row);
    /// False if the slot has nothing to play.
    bool playBack(Row& row);
    /// Relabels every row when the state changes.
    void setState(State state);
    void relabel(Row& row) const;
    void setAudioMode(AudioMode mode);
    void goBack();

    const RecorderRules rules_;
    RecordingSlots slots_;
    Sound click_;
    std::vector<Row> rows_;
    State state_ = State::idle;
    int playbacks_ = 0;
};

}  // namespace plinkadoo
