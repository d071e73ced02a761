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

/// One playing of a stream. Several can read the same clip at once.
class StreamReader {
public:
    /// From the sample `from`, counted from the start and, for a loop, round and round.
    StreamReader(const Clip& clip, bool loop, std::int64_t from = 0);

    int sampleRate() const { return file_ ? file_->sampleRate() : 0; }
    /// At most `count` samples; none once the stream is over.
    Samples read(std::size_t count);

private:
    std::optional<SoundReader> file_;
    bool loop_;
};

}  // namespace plinkadoo
