/*
 * Ties a uniquely named folder under the system's temporary path to one object's lifetime,
 * contents included.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace plinkadoo {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // Not const, since mkdtemp writes the real name over the six X's.
        std::string name = std::filesystem::temp_directory_path() / "plinkadoo-XXXXXX";
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // A throwing remove_all would terminate the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace plinkadoo
