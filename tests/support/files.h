#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"
#include "engine/sound_file.h"

namespace plinkadoo {

inline void put(const std::filesystem::path& file, const std::string& content) {
    std::ofstream{file, std::ios::binary} << content;
}

inline std::string contentOf(const std::filesystem::path& file) {
    return readFile(file, 1 << 21).value_or("(no file)");
}

/// A sound file of a given length, at a thousand samples a second.
inline void putSound(const std::filesystem::path& file, std::size_t millis) {
    SoundWriter writer{file, SoundFormat::wav, 1000};
    writer.write(Samples(millis, 100));
    writer.finish();
}

}  // namespace plinkadoo
