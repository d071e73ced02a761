/*
 * Gives harnesses one folder per process, with helpers to write input bytes to a file there and
 * read a file back.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"
#include "simulator/temporary_folder.h"

namespace plinkadoo {

/// The one documents folder of a harness's run.
inline const std::filesystem::path& documents() {
    // Built on the first call and kept until exit, so files left by one input are still there for
    // the next.
    static const TemporaryFolder folder;
    return folder.path();
}

inline std::string asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void put(const std::filesystem::path& file, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller opens the file.
    std::ofstream{file, std::ios::binary | std::ios::trunc} << content;
}

inline std::string contentOf(const std::filesystem::path& file) {
    return readFile(file, 1 << 26).content;
}

}  // namespace plinkadoo
