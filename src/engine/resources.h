#pragma once

#include <filesystem>
#include <string>

#include "engine/observer.h"

namespace plinkadoo {

/// The app's own pictures and sounds, by bare file name.
class Resources {
public:
    Resources(std::filesystem::path folder, Observer& observer) : folder_(std::move(folder)), observer_(observer) {}

    std::filesystem::path path(const std::string& file) const { return folder_ / file; }

    /// Tells the observer if the file is absent.
    void expect(const std::string& file) const {
        std::error_code ignored;
        if (!std::filesystem::exists(path(file), ignored)) observer_.resourceMissing(file);
    }

private:
    std::filesystem::path folder_;
    Observer& observer_;
};

}  // namespace plinkadoo
