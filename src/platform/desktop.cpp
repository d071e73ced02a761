#include "platform/desktop.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/sdl.h"

namespace plinkadoo {

std::uint64_t DesktopSystem::clockSeed() {
    return std::time(nullptr);
}

void DesktopSystem::openUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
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

std::filesystem::path findDocuments(const std::string& appName) {
    const Handle<char, SDL_free> folder{SDL_GetPrefPath("", appName.c_str())};
    return folder ? folder.get() : "/dev/null";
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
