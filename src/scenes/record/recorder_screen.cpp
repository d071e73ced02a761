/*
 * Records, plays and switches the slots, one row of controls for each. A press on a record button
 * stops, pauses, resumes or starts, depending first on whether that row records and then on
 * state_, which all rows share. stopRecording() switches a successful recording on and plays it
 * back at once. playbacks_ counts the streams that have not completed, and the state returns to
 * idle only when it reaches zero. Labels follow from the recorder and state_ through relabel(), so
 * a change to either must be followed by a call to it.
 */
#include "scenes/record/recorder_screen.h"

#include "shell/button.h"
#include "shell/config.h"

namespace plinkadoo {
namespace {

constexpr Size buttonSize{104, 44};
constexpr Size switchSize{40, 40};
const PictureButton::Look recordLook{{"recbutton1.png", buttonSize}, {"recbutton2.png", buttonSize}, "Record"};
const PictureButton::Look playLook{{"playbutton1.png", buttonSize}, {"playbutton2.png", buttonSize}, "Play"};

std::vector<std::string> keysOf(const std::vector<RecorderRules::Switch>& switches) {
    std::vector<std::string> keys;
    keys.reserve(switches.size());
    for (const auto& further : switches) keys.push_back(further.key);
    return keys;
}

}  // namespace

RecorderRules ownMessages() {
    return {.slots = ownSlots, .captions = {{"Record Your Own Messages", 24, {160, 25}}}};
}

// Some values here have to agree: the caption's 3 seconds with the limit of 3000 ms, and the
// height 390 of the second caption with that of its switch.
RecorderRules positiveMessages() {
    return {.slots = positiveSlots,
            .captions = {{"Record Positive Encouragement", 20, {160, 15}},
                         {"Turn Off Original Messages", 22, {140, 390}},
                         {"Recordings Are Limited to 3 seconds", 14, {160, 35}, {1, 0, 0}}},
            .switches = {{builtInPraiseOff, 390}},
            .timeLimit = 3000ms,
            .readiesAudioModeAtOnce = true};
}

RecorderScreen::RecorderScreen(App& app, RecorderRules rules)
    : Screen(app),
      rules_(std::move(rules)),
      slots_(engine, rules_.slots, keysOf(rules_.switches)),
      click_(scope.loadSound(clickSound)) {
    if (rules_.readiesAudioModeAtOnce) setAudioMode(AudioMode::playAndRecord);
    addBackdrop(root, "phoneback8.jpg");
    onRelease(scope, addControl(root, yellowButton, backLabel, {.position = {160, 445}}), click_, [this] { goBack(); });
    for (const auto& caption : rules_.captions) addCaption(caption);
    addCaption({"On/Off", 12, {297, 64}});
    root.addRect({360, 6}, {.fill = black}, {.position = {-20, 50}, .anchor = anchors::topLeft});
    // Slots count from 1, while rows_ counts from 0, hence the slot - 1 in the button actions.
    // Rows are added only here, so references to them stay valid once the constructor is done.
    for (int slot = 1; slot <= RecordingSlots::count; ++slot) addRow(slot);
    for (const auto& further : rules_.switches) addSwitch(further.key, further.y);
}

void RecorderScreen::addCaption(const RecorderRules::Caption& caption) {
    root.addText(caption.text, {.font = {caption.size}, .color = caption.color}, {.position = caption.centre});
}

Rect& RecorderScreen::addSwitch(const std::string& key, double y) {
    Rect& marker = root.addRect(switchSize, {.fill = {0.129, 0, 0.498}, .cornerRadius = 12},
                                {.position = {299, y}, .visible = slots_.isOn(key)});
    Image& box = root.addImage({"checkbox.png", switchSize}, {.position = marker.position});
    // The key is captured by value because the parameter may refer to a temporary, as it does when
    // addRow() calls.
    scope.onTouch(box, [this, key, &marker](Touch& touch) {
        if (touch.phase != Phase::began) return;
        click_.play();
        marker.visible = !marker.visible;
        // The marker has just been flipped, so its visibility is the new setting to store.
        slots_.turn(key, marker.visible);
    });
    return marker;
}

void RecorderScreen::addRow(int slot) {
    // Slot 1 lies at y = 90 and slot 6 at 340, which leaves the next step, 390, for a further
    // switch.
    const double y = 40 + 50 * slot;
    addCaption({std::to_string(slot) + ".", 32, {20, y}});
    rows_.push_back({
        .slot = slot,
        .recorder = scope.addRecorder(slots_.file(slot)),
        .onMarker = addSwitch(slots_.key(slot), y),
        .recordButton = {scope, root, recordLook, {94, y}, [this, slot] { pressRecord(rows_[slot - 1]); }},
    });
    // The state moves only from idle to playing. A playback begun while others wait paused leaves
    // it paused, so that they can still be resumed.
    const auto pressPlay = [this, slot] {
        click_.play();
        // What plays is heard by the microphone: no row may start a recording over it.
        if (playBack(rows_[slot - 1]) && state_ == State::idle) setState(State::playing);
    };
    const PictureButton playButton{scope, root, playLook, {218, y}, pressPlay};
}

void RecorderScreen::pressRecord(Row& row) {
    click_.play();
    // A row that records reads "Stop", whatever plays or waits paused, and a recording hears what plays.
    if (row.recorder.isRecording()) {
        stopRecording(row);
    } else if (state_ == State::playing) {
        setState(State::paused);
        engine.audio.pauseAll();
    } else if (state_ == State::paused) {
        setState(State::playing);
        engine.audio.resumeAll();
    } else {
        startRecording(row);
    }
    // Needed after a start, which changes the recorder but not state_, so setState() relabels
    // nothing.
    relabel(row);
}

void RecorderScreen::startRecording(Row& row) {
    setAudioMode(AudioMode::playAndRecord);
    row.recorder.start();
    if (!rules_.timeLimit) return;
    // Kept in the row so that a stop by hand can cancel it. Otherwise it would fire later and
    // might cut off the row's next recording.
    row.limit = scope.after(*rules_.timeLimit, [this, &row] {
        stopRecording(row);
        relabel(row);
    });
}

// Reached from the button and from the time limit; both callers relabel the row afterwards.
void RecorderScreen::stopRecording(Row& row) {
    scope.cancel(row.limit);
    const bool recorded = row.recorder.stop();
    setAudioMode(AudioMode::mediaPlayback);
    // A failed recording leaves the slot's switch as it was and plays nothing.
    if (!recorded) return;
    slots_.turn(slots_.key(row.slot), true);
    row.onMarker.visible = true;
    if (playBack(row)) setState(State::playing);
}

bool RecorderScreen::playBack(Row& row) {
    const Sound stream = scope.openRecording(slots_.file(row.slot));
    if (!stream.isPlayable()) {
        // Nothing is heard, so nothing changes.
        scope.release(stream);
        return false;
    }
    ++playbacks_;
    // The stream is captured by value, so the completion can still release it after this method
    // has returned. With two rows playing, the first completion takes the count from 2 to 1 and
    // the labels stay; the second takes it to 0 and they return to "Record".
    stream.play({.onComplete = [this, &row, stream] {
        scope.release(stream);
        // Another row's playback may still be heard, or wait paused.
        if (--playbacks_ == 0) setState(State::idle);
        relabel(row);
    }});
    return true;
}

void RecorderScreen::setState(State state) {
    // Also keeps a further playback from relabelling every row for nothing.
    if (state == state_) return;
    state_ = state;
    // So that every label says what a press on it does.
    for (Row& row : rows_) relabel(row);
}

void RecorderScreen::relabel(Row& row) const {
    // Recording outranks the shared state, just as pressRecord() tests it first.
    if (row.recorder.isRecording()) return row.recordButton.setLabel("Stop");
    if (state_ == State::idle) return row.recordButton.setLabel("Record");
    row.recordButton.setLabel(state_ == State::playing ? "Pause" : "Resume");
}

/// Only iOS 5 needs to be told.
void RecorderScreen::setAudioMode(AudioMode mode) {
    // Version "5.1" passes and "6.0" does not; on other systems the call does nothing.
    const bool ios5 = engine.info.longName() == "iPhone OS" && engine.info.version.starts_with('5');
    if (ios5 && engine.system.canSetAudioMode()) engine.system.setAudioMode(mode);
}

void RecorderScreen::goBack() {
    setAudioMode(AudioMode::mediaPlayback);
    leave();
    // The scope has ended with the playbacks' completions.
    playbacks_ = 0;
    setState(State::idle);
}

}  // namespace plinkadoo
