#include "platform/desktop.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sdl.h"

namespace plinkadoo {

std::uint64_t DesktopSystem::clockSeed() {
    return std::time(nullptr);
}

void DesktopSystem::openUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

StandardError::StandardError() : buffer_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0), std::ios::out), stream_(&buffer_) {
    stream_ << std::unitbuf;
}

void SaveReporter::saveFailed(const std::filesystem::path& file, std::error_code cause) {
    out_ << appName_ << ": cannot save " << file.string() << ": " << cause.message() << '\n';
}

void SaveReporter::savedAgain(const std::filesystem::path& file) {
    out_ << appName_ << ": " << file.string() << " is saved again\n";
}

void SoundReporter::soundLost() {
    out_ << appName_ << ": cannot play sound: there is no sound device\n";
}

void SoundReporter::soundBack() {
    out_ << appName_ << ": sound plays again\n";
}

std::filesystem::path findResources(const std::string& appName) {
    const Handle<char, SDL_free> base{SDL_GetBasePath()};
    const std::filesystem::path program = base ? base.get() : "";
    for (const auto& folder : {program / "resources", program / PLINKADOO_BIN_TO_DATA / appName}) {
        std::error_code ignored;
        if (std::filesystem::is_directory(folder, ignored)) return folder;
    }
    throw std::runtime_error("cannot find the resources folder from " + program.string());
}

namespace {

/// A variable that names an absolute path: a relative one would depend on where the app was started.
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !std::filesystem::path{value}.is_absolute()) return std::nullopt;
    return value;
}

std::filesystem::path homeFolder() {
    if (auto home = absoluteFromEnvironment("HOME")) return *home;
    std::vector<char> room(1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    ::getpwuid_r(::getuid(), &entry, room.data(), room.size(), &found);
    if (!found || !found->pw_dir || !std::filesystem::path{found->pw_dir}.is_absolute()) {
        throw std::runtime_error("cannot find the home folder: HOME is not set and the user database names none");
    }
    return found->pw_dir;
}

}  // namespace

std::filesystem::path documentsFolder(const std::string& appName) {
    return absoluteFromEnvironment("XDG_DATA_HOME").value_or(homeFolder() / ".local" / "share") / appName;
}

std::filesystem::path findDocuments(const std::string& appName) {
    std::filesystem::path folder = documentsFolder(appName);
    // For the user alone, as the base directory rules ask. What cannot be made is said by the first save.
    std::filesystem::path made;
    for (const auto& part : folder) ::mkdir((made /= part).c_str(), 0700);
    return folder;
}

Descriptor keepFolder(const std::filesystem::path& folder) {
    // The system lets go of the lock with the process, so that a crash leaves none behind. Programs that the app
    // starts, such as a browser, do not inherit it.
    Descriptor kept{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (kept && ::flock(kept.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("already running on " + folder.string());
    }
    return kept;
}

}  // namespace plinkadoo
