#pragma once

#include <filesystem>
#include <string>

#include "engine/devices.h"
#include "engine/files.h"

namespace plinkadoo {

class DesktopSystem : public System {
public:
    std::uint64_t clockSeed() override;
    void openUrl(const std::string& url) override;
};

/// Beside the program in a build tree, or in "share/<appName>" once installed. Throws if it is in neither place.
std::filesystem::path findResources(const std::string& appName);

/// The user's folder for the app's files. If it cannot be made, a path under which nothing can be written.
std::filesystem::path findDocuments(const std::string& appName);

/// Keeps the folder for this process alone for as long as the result lives, or until the process ends, however it
/// ends. Throws if another process keeps it. A folder that cannot be opened needs no keeping: nothing is saved there.
Descriptor keepFolder(const std::filesystem::path& folder);

}  // namespace plinkadoo
