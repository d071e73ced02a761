/*
 * Fills a buffer once, from a generated tone or a sound file, then deals it out in step with
 * passFrame(), starting again at its end.
 */
#include "simulator/looped_microphone.h"

#include <stdexcept>

#include "engine/clock.h"
#include "engine/sound_file.h"

namespace plinkadoo {

LoopedMicrophone::LoopedMicrophone(const std::string& source) {
    if (source.empty()) {
        // At 44100 samples a second this makes a tone of 441 Hz. One whole period is stored, so
        // the loop has no jump.
        constexpr int period = 100;
        for (int i = 0; i < period; ++i) {
            sound_.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * i / period)));
        }
    } else if (source != "none") {
        auto reader = SoundReader::open(source);
        if (!reader) throw std::invalid_argument("--microphone: cannot read sound from " + source);
        sampleRate_ = reader->sampleRate();
        sound_ = reader->readToEnd();
    }
}

void LoopedMicrophone::open() {
    open_ = true;
    frames_ = delivered_ = 0;
}

Samples LoopedMicrophone::read() {
    if (!open_ || sound_.empty()) return {};
    // Works from totals since open(), so a fraction lost to integer division is made up by a later
    // read. A second read within the same frame returns nothing.
    Samples heard(frames_ * sampleRate_ / framesPerSecond - delivered_);
    for (std::int16_t& sample : heard) sample = sound_[delivered_++ % std::ssize(sound_)];
    return heard;
}

}  // namespace plinkadoo
