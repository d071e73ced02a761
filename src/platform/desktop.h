#pragma once

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>

#include <ext/stdio_filebuf.h>

#include "engine/devices.h"
#include "engine/files.h"
#include "engine/observer.h"
#include "platform/openal.h"

namespace plinkadoo {

class DesktopSystem : public System {
public:
    std::uint64_t clockSeed() override;
    void openUrl(const std::string& url) override;
};

/// Standard error as it is when this is made. The sound's threads silence the descriptor now and then, while they open
/// a device whose libraries complain there, and what the app itself says must not be silenced with them.
class StandardError {
public:
    StandardError();

    std::ostream& stream() { return stream_; }

private:
    __gnu_cxx::stdio_filebuf<char> buffer_;
    std::ostream stream_;
};

/// Says on standard error what the user would otherwise never learn: that the child's files cannot be saved.
class SaveReporter : public Observer {
public:
    explicit SaveReporter(std::string appName, std::ostream& out = std::cerr)
        : appName_(std::move(appName)), out_(out) {}

    void saveFailed(const std::filesystem::path& file, std::error_code cause) override;
    void savedAgain(const std::filesystem::path& file) override;

private:
    std::string appName_;
    std::ostream& out_;
};

/// Says on standard error why the app is silent: that there is no sound device, and when there is one again.
class SoundReporter : public SoundWatch {
public:
    explicit SoundReporter(std::string appName, std::ostream& out = std::cerr)
        : appName_(std::move(appName)), out_(out) {}

    void soundLost() override;
    void soundBack() override;

private:
    std::string appName_;
    std::ostream& out_;
};

/// Beside the program in a build tree, or in "share/<appName>" once installed. Throws if it is in neither place.
std::filesystem::path findResources(const std::string& appName);

/// The user's folder for the app's files, "<appName>" in the user's data folder: that of XDG_DATA_HOME if it is
/// absolute, else "~/.local/share", home being HOME if it is absolute, else the user's own entry in the user database.
/// Throws if there is no home either way.
std::filesystem::path documentsFolder(const std::string& appName);

/// The documents folder, made if it is missing.
std::filesystem::path findDocuments(const std::string& appName);

/// Keeps the folder for this process alone for as long as the result lives, or until the process ends, however it
/// ends. Throws if another process keeps it. A folder that cannot be opened needs no keeping: nothing is saved there.
Descriptor keepFolder(const std::filesystem::path& folder);

}  // namespace plinkadoo
