#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace plinkadoo {

struct Alert;

/// Is told what the engine does. The app watches nothing; the simulator reports all of it.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void sceneRequested(const std::string& /*name*/) {}
    virtual void soundStarted(const std::string& /*file*/, int /*channel*/, bool /*loop*/) {}
    virtual void stopRequested(int /*channel*/) {}
    virtual void alertShown(const Alert& /*alert*/) {}
    virtual void resourceMissing(const std::string& /*file*/) {}
    virtual void exitRequested() {}
    /// A file could not be written. Told once, until it is written again.
    virtual void saveFailed(const std::filesystem::path& /*file*/, std::error_code /*cause*/) {}
    virtual void savedAgain(const std::filesystem::path& /*file*/) {}
};

}  // namespace plinkadoo
