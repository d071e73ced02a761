#include "engine/files.h"

#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace plinkadoo {
namespace {

bool syncToDisk(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content;
    for (char byte = 0; content.size() < limit && in.get(byte);) content += byte;
    return content;
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream out(draftOf(file), std::ios::binary);
    out << content;
    out.close();
    if (out) return commitDraft(file);
    discardDraft(file);
    return false;
}

std::filesystem::path draftOf(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

bool commitDraft(const std::filesystem::path& file) {
    if (!syncToDisk(draftOf(file)) || std::rename(draftOf(file).c_str(), file.c_str()) != 0) {
        discardDraft(file);
        return false;
    }
    syncToDisk(file.parent_path());
    return true;
}

void discardDraft(const std::filesystem::path& file) {
    ::unlink(draftOf(file).c_str());
}

}  // namespace plinkadoo
