#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/clock.h"
#include "engine/sound_file.h"

namespace plinkadoo {

/// A sound is loaded whole; a stream is read while it plays, so its length costs no memory.
enum class Loading { whole, stream };

/// A sound file that is known to play.
struct Clip {
    /// Null if the file is missing, is not sound or holds no sample.
    static std::shared_ptr<const Clip> open(const std::filesystem::path& file, Loading loading);

    std::filesystem::path file;
    int sampleRate = 0;
    Ticks length{};
    /// Empty for a stream.
    Samples samples;
};

/// One playing of a clip. Several can read the same clip at once.
class ClipReader {
public:
    ClipReader(std::shared_ptr<const Clip> clip, bool loop);

    int sampleRate() const { return clip_->sampleRate; }
    /// At most `count` samples; none once the clip is over.
    Samples read(std::size_t count);

private:
    Samples readOnward(std::size_t count);

    std::shared_ptr<const Clip> clip_;
    bool loop_;
    std::optional<SoundReader> stream_;
    std::size_t position_ = 0;
};

}  // namespace plinkadoo
