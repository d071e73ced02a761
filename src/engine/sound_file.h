#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/devices.h"

struct sf_private_tag;

namespace plinkadoo {

using SoundFileHandle = std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)>;

/// Reads a WAV, AIFF or MP3 file piece by piece, mixed down to mono.
class SoundReader {
public:
    /// Nothing if the file is missing, is no regular file, is not sound or holds no sample.
    static std::optional<SoundReader> open(const std::filesystem::path& file);

    int sampleRate() const { return sampleRate_; }
    std::int64_t length() const { return length_; }

    /// Fewer than `count` at the end of the file.
    Samples read(std::size_t count);
    Samples readToEnd();
    /// To the sample counted from the start.
    void seek(std::int64_t sample);

private:
    explicit SoundReader(SoundFileHandle file) : file_(std::move(file)) {}

    SoundFileHandle file_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t length_ = 0;
};

enum class SoundFormat { wav, aiff };

/// Writes mono sound as it comes, into a file made afresh.
class SoundWriter {
public:
    SoundWriter(const std::filesystem::path& file, SoundFormat format, int sampleRate);

    void write(const Samples& samples);
    /// Closes the file. True if it holds every sample given, and at least one.
    bool finish();
    /// Why the file could not be made or written, if it could not.
    std::error_code error() const { return error_; }

private:
    SoundFileHandle file_;
    std::int64_t written_ = 0;
    std::error_code error_;
};

}  // namespace plinkadoo
