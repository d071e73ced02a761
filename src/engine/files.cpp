#include "engine/files.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plinkadoo {
namespace {

bool syncToDisk(const std::filesystem::path& path) {
    const Descriptor opened{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    return opened && ::fsync(opened.get()) == 0;
}

bool writeAll(const Descriptor& out, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(out.get(), content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

}  // namespace

Descriptor::~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

OpenFile openToRead(const std::filesystem::path& file) {
    // Opening a pipe to read would wait for someone to write to it.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (!in) return {.found = errno == ENOENT ? Found::nothing : Found::unreadable};
    struct stat status {};
    if (::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {.found = Found::unreadable};
    return {.found = Found::file, .descriptor = std::move(in)};
}

FileContent readFile(const std::filesystem::path& file, std::size_t limit) {
    const OpenFile in = openToRead(file);
    if (in.found != Found::file) return {.found = in.found};
    std::string content;
    std::array<char, 1 << 16> piece{};
    while (content.size() <= limit) {
        const ssize_t got = ::read(in.descriptor.get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {.found = Found::unreadable};
        if (got == 0) return {.found = Found::file, .content = std::move(content)};
        content.append(piece.data(), got);
    }
    return {.found = Found::file, .tooLong = true};
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    const Descriptor out = createAfresh(draftOf(file));
    if (out && writeAll(out, content)) return commitDraft(file);
    discardDraft(file);
    return false;
}

std::filesystem::path draftOf(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

Descriptor createAfresh(const std::filesystem::path& file) {
    ::unlink(file.c_str());
    // Exclusive creation follows no link, and fails if another has put anything in the place meanwhile.
    return Descriptor{::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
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
