#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/devices.h"
#include "engine/save_watch.h"
#include "engine/sound_file.h"

namespace plinkadoo {

/// Shares the microphone among the running recordings, and keeps it closed while there is none.
class MicrophoneFeed {
public:
    explicit MicrophoneFeed(Microphone& microphone) : microphone_(microphone) {}

    int sampleRate() const { return microphone_.sampleRate(); }
    void connect(SoundWriter& writer);
    void disconnect(SoundWriter& writer);
    void setSuspended(bool suspended);

    /// Hands what the microphone has heard to every recording.
    void update();

private:
    void openOrClose();

    Microphone& microphone_;
    std::vector<SoundWriter*> writers_;
    bool suspended_ = false;
    bool open_ = false;
};

/// Records into one file: AIFF if it ends in ".aif", else WAV. The file is left as it was until a recording has
/// been stopped and is sound. The watch is told of every recording that could or could not be written.
class Recorder {
public:
    Recorder(MicrophoneFeed& feed, std::filesystem::path file, SaveWatch& watch);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() { drop(); }

    bool isRecording() const { return writer_.has_value(); }
    void start();
    /// True if the recording has replaced the file.
    bool stop();
    /// Ends a recording without keeping it.
    void drop();

private:
    struct Finished {
        /// Every sample is written, and there was one at least.
        bool sound;
        std::error_code error;
    };
    Finished finish();

    MicrophoneFeed& feed_;
    std::filesystem::path file_;
    SaveWatch& watch_;
    std::optional<SoundWriter> writer_;
};

}  // namespace plinkadoo
