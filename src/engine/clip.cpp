/*
 * Turns sound files into clips with a known length, and reads streams piece by piece.
 */
#include "engine/clip.h"

#include <algorithm>

namespace plinkadoo {

std::shared_ptr<const Clip> Clip::open(const std::filesystem::path& file, Loading loading) {
    auto reader = SoundReader::open(file);
    if (!reader) return nullptr;
    Clip clip{.file = file, .sampleRate = reader->sampleRate()};
    if (loading == Loading::whole) clip.samples = reader->readToEnd();

    const std::int64_t samples = loading == Loading::whole ? std::ssize(clip.samples) : reader->length();
    // The cap is for a header that claims an endless sound; it lies thousands of hours away.
    const std::int64_t scaled = std::min<std::int64_t>(samples, 1LL << 40) * Ticks::period::den;
    // Rounds up, so a clip never counts as shorter than its samples. A tick is 1/3000 s: one
    // sample at 44100 Hz gives (3000 + 44099) / 44100 = 1 tick, not 0.
    clip.length = Ticks{(scaled + clip.sampleRate - 1) / clip.sampleRate};
    return samples > 0 ? std::make_shared<const Clip>(std::move(clip)) : nullptr;
}

StreamReader::StreamReader(const Clip& clip, bool loop, std::int64_t from)
    : file_(SoundReader::open(clip.file)), loop_(loop) {
    if (file_ && from > 0) file_->seek(loop ? from % file_->length() : std::min(from, file_->length()));
}

Samples StreamReader::read(std::size_t count) {
    if (!file_) return {};
    Samples piece = file_->read(count);
    if (!piece.empty() || !loop_) return piece;
    // Rewinds once only; if the file still yields nothing, the caller gets an empty piece instead
    // of an endless loop.
    file_->seek(0);
    return file_->read(count);
}

}  // namespace plinkadoo
