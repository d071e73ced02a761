/*
 * Reads and writes sound through libsndfile, as 16-bit mono samples. A reader exists only once its
 * file has opened and shown a usable header; each read goes on from where the last one or a seek
 * left off. A writer keeps its first error, ignores later samples, and gives its verdict when
 * finished.
 */
#include "engine/sound_file.h"

#include <algorithm>
#include <cerrno>
#include <numeric>

#include <sndfile.h>

#include "engine/files.h"
#include "engine/quiet.h"

namespace plinkadoo {
namespace {

SoundFileHandle openForWriting(const std::filesystem::path& file, SoundFormat format, int sampleRate) {
    const int container = format == SoundFormat::aiff ? SF_FORMAT_AIFF : SF_FORMAT_WAV;
    SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = container | SF_FORMAT_PCM_16};
    Descriptor out = createAfresh(file);
    if (!out) return {nullptr, sf_close};
    errno = 0;
    // SF_TRUE hands the descriptor to the library, which closes it, so ours must let go of it.
    return {sf_open_fd(out.release(), SFM_WRITE, &info, SF_TRUE), sf_close};
}

}  // namespace

std::optional<SoundReader> SoundReader::open(const std::filesystem::path& file) {
    OpenFile in = openToRead(file);
    if (in.found != Found::file) return std::nullopt;
    const Quiet quiet;
    SF_INFO info{};
    SoundReader reader{{sf_open_fd(in.descriptor.release(), SFM_READ, &info, SF_TRUE), sf_close}};
    if (!reader.file_ || info.frames <= 0 || info.samplerate <= 0) return std::nullopt;
    reader.sampleRate_ = info.samplerate;
    reader.channels_ = info.channels;
    reader.length_ = info.frames;
    return reader;
}

Samples SoundReader::read(std::size_t count) {
    // As floats, since the library would not scale a floating-point file to whole numbers.
    std::vector<float> interleaved(count * channels_);
    Samples mono(sf_readf_float(file_.get(), interleaved.data(), static_cast<sf_count_t>(count)));
    // Averages the channels and scales in one factor. For stereo it is 16384, so levels of 1.0 and
    // 0.5 give 24576.
    const float toWhole = 32768.0F / static_cast<float>(channels_);
    const float* frame = interleaved.data();
    for (std::int16_t& sample : mono) {
        const float level = std::accumulate(frame, frame + channels_, 0.0F) * toWhole;
        // A full level of 1.0 gives 32768, one too many for 16 bits, and becomes 32767. The order
        // of the arguments matters: a NaN passes through min and comes out of max as -32768, so
        // the cast always gets a number in range.
        sample = static_cast<std::int16_t>(std::max(-32768.0F, std::min(level, 32767.0F)));
        frame += channels_;
    }
    return mono;
}

Samples SoundReader::readToEnd() {
    // Not by the length, which a damaged header may overstate without bound.
    constexpr std::size_t pieceLength = 16384;
    Samples all;
    for (Samples piece = read(pieceLength); !piece.empty(); piece = read(pieceLength)) {
        all.insert(all.end(), piece.begin(), piece.end());
    }
    all.shrink_to_fit();
    return all;
}

void SoundReader::seek(std::int64_t sample) {
    sf_seek(file_.get(), sample, SEEK_SET);
}

SoundWriter::SoundWriter(const std::filesystem::path& file, SoundFormat format, int sampleRate)
    : file_(openForWriting(file, format, sampleRate)) {
    if (!file_) error_ = lastError();
}

void SoundWriter::write(const Samples& samples) {
    // Both formats count their bytes in 32 bits. A recording that outgrows them keeps its beginning.
    constexpr std::int64_t longest = 1'000'000'000;
    // At two bytes each, these samples take 2,000,000,000 bytes, below the 4,294,967,296 that 32
    // bits can count.
    if (error_ || written_ > longest) return;
    errno = 0;
    if (sf_write_short(file_.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) error_ = lastError();
    written_ += std::ssize(samples);
}

bool SoundWriter::finish() {
    errno = 0;
    // Releasing the handle first keeps its destructor from closing the file a second time.
    if (file_ && sf_close(file_.release()) != 0 && !error_) error_ = lastError();
    return !error_ && written_ > 0;
}

}  // namespace plinkadoo
