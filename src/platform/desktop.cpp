#include "platform/desktop.h"

#include <ctime>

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

}  // namespace plinkadoo
