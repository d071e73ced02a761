#pragma once

#include <filesystem>
#include <set>
#include <system_error>

#include "engine/observer.h"

namespace plinkadoo {

/// Tells the observer once when a file cannot be saved, and once more when it can again, however often it is tried.
class SaveWatch {
public:
    explicit SaveWatch(Observer& observer) : observer_(observer) {}

    /// The outcome of one attempt to write the file: a cause if it failed.
    void tried(const std::filesystem::path& file, std::error_code failure);

private:
    Observer& observer_;
    std::set<std::filesystem::path> failing_;
};

}  // namespace plinkadoo
