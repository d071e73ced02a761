/*
 * Keeps the switches of six numbered recordings in the box "rectogle", saving after each change,
 * and opens a stream for each slot whose switch is on.
 */
#include "shell/recording_slots.h"

namespace plinkadoo {
namespace {

// The simulator is tested first, so it gets ".aif" whatever its platform name. A name that matches
// neither test leaves the file without an extension, as in "recording3".
std::string recordingExtension(const PlatformInfo& info) {
    if (info.environment() == "simulator" || info.longName() == "iPhone OS") return ".aif";
    return info.longName() == "Android" ? ".pcm" : "";
}

}  // namespace

RecordingSlots::RecordingSlots(Engine& engine, SlotSet set, const std::vector<std::string>& further)
    : box_(engine.box("rectogle")), set_(std::move(set)), extension_(recordingExtension(engine.info)) {
    for (int slot = 1; slot <= count; ++slot) box_.setFlagIfAbsent(key(slot), false);
    for (const std::string& name : further) box_.setFlagIfAbsent(name, false);
    box_.save();
}

void RecordingSlots::turn(const std::string& key, bool on) {
    box_.setFlag(key, on);
    box_.save();
}

std::vector<Sound> RecordingSlots::openStreams(Scope& scope) const {
    std::vector<Sound> streams;
    for (int slot = 1; slot <= count; ++slot) {
        if (isOn(key(slot))) streams.push_back(scope.openRecording(file(slot)));
    }
    return streams;
}

}  // namespace plinkadoo
