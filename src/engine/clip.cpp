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
    clip.length = Ticks{(scaled + clip.sampleRate - 1) / clip.sampleRate};
    return samples > 0 ? std::make_shared<const Clip>(std::move(clip)) : nullptr;
}

ClipReader::ClipReader(std::shared_ptr<const Clip> clip, bool loop) : clip_(std::move(clip)), loop_(loop) {
    if (clip_->samples.empty()) stream_ = SoundReader::open(clip_->file);
}

Samples ClipReader::read(std::size_t count) {
    Samples piece = readOnward(count);
    if (!piece.empty() || !loop_) return piece;
    position_ = 0;
    if (stream_) stream_->rewind();
    return readOnward(count);
}

Samples ClipReader::readOnward(std::size_t count) {
    if (stream_) return stream_->read(count);
    const std::int16_t* first = clip_->samples.data() + position_;
    count = std::min(count, clip_->samples.size() - position_);
    position_ += count;
    return {first, first + count};
}

}  // namespace plinkadoo
