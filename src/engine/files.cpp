/*
 * Reads files up to a limit, and replaces them by way of a draft. A replacement is written whole
 * to the draft, synced and then renamed over the file, so the old content stays in place until the
 * new is complete. Causes of failure come from errno, so each step must fetch its error before
 * another system call can overwrite it.
 */
#include "engine/files.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plinkadoo {
namespace {

std::error_code syncToDisk(const std::filesystem::path& path) {
    const Descriptor opened{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    // The result is made before `opened` is destroyed, so closing it cannot change the error that
    // is returned.
    return opened && ::fsync(opened.get()) == 0 ? std::error_code{} : lastError();
}

std::error_code writeAll(const Descriptor& out, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part: if 4 of 10 bytes go, the next round offers the other 6. An
        // interrupted write is simply tried again.
        const ssize_t written = ::write(out.get(), content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        // A write that takes nothing can only mean that there is no room.
        if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
        content.remove_prefix(written);
    }
    return {};
}

}  // namespace

std::error_code lastError() {
    // A code of zero would read as success, so a failure without an errno becomes EIO.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

Descriptor::~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

OpenFile openToRead(const std::filesystem::path& file) {
    // Opening a pipe to read would wait for someone to write to it.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    // Only a missing file counts as nothing. A refusal, for instance for lack of permission, is
    // unreadable, so that callers can tell the two apart.
    if (!in && errno == ENOENT) return {.found = Found::nothing};
    if (!in) return {.found = Found::unreadable, .cause = lastError()};
    struct stat status {};
    // Asks about the opened descriptor and not the path, so the answer holds for the very file
    // that will be read, even if the path is changed meanwhile.
    if (::fstat(in.get(), &status) != 0) return {.found = Found::unreadable, .cause = lastError()};
    if (S_ISDIR(status.st_mode))
        return {.found = Found::unreadable, .cause = make_error_code(std::errc::is_a_directory)};
    if (!S_ISREG(status.st_mode))
        return {.found = Found::unreadable, .cause = make_error_code(std::errc::invalid_argument)};
    return {.found = Found::file, .descriptor = std::move(in)};
}

FileContent readFile(const std::filesystem::path& file, std::size_t limit) {
    const OpenFile in = openToRead(file);
    if (in.found != Found::file) return {.found = in.found, .cause = in.cause};
    std::string content;
    std::array<char, 1 << 16> piece{};
    // Goes on until the content exceeds the limit, and does not rely on a size asked beforehand.
    // With a limit of 10, a file of 10 bytes gets another read, which finds the end; one of 11
    // leaves the loop as too long.
    while (content.size() <= limit) {
        const ssize_t got = ::read(in.descriptor.get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {.found = Found::unreadable, .cause = lastError()};
        if (got == 0) return {.found = Found::file, .content = std::move(content)};
        content.append(piece.data(), got);
    }
    return {.found = Found::file, .tooLong = true};
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view content) {
    const Descriptor out = createAfresh(draftOf(file));
    const std::error_code failed = out ? writeAll(out, content) : lastError();
    // The draft is still open in `out`, but its sync through a second descriptor covers what was
    // written through this one.
    if (!failed) return commitDraft(file);
    discardDraft(file);
    return failed;
}

std::filesystem::path draftOf(const std::filesystem::path& file) {
    // Added to the whole name, so that a.json gives a.json.tmp in the same folder, where a rename
    // can replace the file in one step.
    return file.string() + ".tmp";
}

Descriptor createAfresh(const std::filesystem::path& file) {
    // ENOENT here means that the place was free or has been freed; anything else is why it could
    // not be. If creation then fails with EEXIST, that earlier reason is reported, such as that a
    // folder cannot be unlinked.
    const int removed = ::unlink(file.c_str()) == 0 ? ENOENT : errno;
    // Exclusive creation follows no link, and fails if another has put anything in the place meanwhile.
    Descriptor made{::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
    // What still stands in the place, such as a folder, says more than that the place is taken.
    if (!made && errno == EEXIST && removed != ENOENT) errno = removed;
    return made;
}

std::error_code commitDraft(const std::filesystem::path& file) {
    // The content must reach the disk before the rename, or a crash could leave the file's name on
    // an incomplete draft.
    std::error_code failed = syncToDisk(draftOf(file));
    if (!failed && std::rename(draftOf(file).c_str(), file.c_str()) != 0) failed = lastError();
    if (failed) {
        discardDraft(file);
        return failed;
    }
    // Makes the rename itself last through a crash. Its result is dropped, since the new file
    // already stands in place.
    syncToDisk(file.parent_path());
    return {};
}

// A missing draft is no error. The unlink may change errno, so callers fetch their own error
// first.
void discardDraft(const std::filesystem::path& file) {
    ::unlink(draftOf(file).c_str());
}

}  // namespace plinkadoo
