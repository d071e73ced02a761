#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace plinkadoo {

/// An open file, closed with this object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor();

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_ = -1;
};

/// What stands in a file's place. Anything but a regular file that can be read is unreadable.
enum class Found { file, nothing, unreadable };

struct OpenFile {
    Found found = Found::nothing;
    /// Open only if a file was found.
    Descriptor descriptor;
    /// Why what was found is unreadable.
    std::error_code cause;
};

/// Opens a regular file for reading, without waiting for whatever else may stand in its place.
OpenFile openToRead(const std::filesystem::path& file);

struct FileContent {
    Found found = Found::nothing;
    /// Empty unless a file has been read whole.
    std::string content;
    /// The file holds more than the limit.
    bool tooLong = false;
    /// Why what was found is unreadable.
    std::error_code cause;
};

/// A file whole, if it is no longer than `limit` bytes.
FileContent readFile(const std::filesystem::path& file, std::size_t limit);

/// What the system last said went wrong, or, where it said nothing (as a library may not), that input or output failed.
std::error_code lastError();

/// Replaces a file whole or not at all, whatever crashes or fills up meanwhile. Returns why it could not, if it could
/// not.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content);

/// Where a file's next version is written. There is one such place, so that drafts cannot pile up.
std::filesystem::path draftOf(const std::filesystem::path& file);
/// A new, empty file for writing in the place of whatever stood there. A link there is removed, never followed. If
/// it cannot be made, `errno` says why.
Descriptor createAfresh(const std::filesystem::path& file);
/// Syncs the draft and renames it over the file. If that fails, the draft is discarded, and the result says why.
std::error_code commitDraft(const std::filesystem::path& file);
void discardDraft(const std::filesystem::path& file);

}  // namespace plinkadoo
