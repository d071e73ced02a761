#pragma once

#include <string>

#include "engine/devices.h"

namespace plinkadoo {

/// Hears the same sound over and over, a frame's worth for each frame that passes.
class LoopedMicrophone : public Microphone {
public:
    /// `source` is a sound file, "none", or empty for a tone. Throws `std::invalid_argument` if it is no sound.
    explicit LoopedMicrophone(const std::string& source);

    int sampleRate() const override { return sampleRate_; }
    void open() override;
    void close() override { open_ = false; }
    Samples read() override;

    void passFrame() { ++frames_; }
    bool isOpen() const { return open_; }

private:
    int sampleRate_ = 44100;
    Samples sound_;
    bool open_ = false;
    // Both since it was opened.
    std::int64_t frames_ = 0;
    std::int64_t delivered_ = 0;
};

}  // namespace plinkadoo
