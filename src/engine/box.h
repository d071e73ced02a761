#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <nlohmann/json_fwd.hpp>

#include "engine/save_watch.h"

namespace plinkadoo {

/// Named values that survive a restart, kept as one flat JSON object. A damaged file, or one that is too long, is set
/// aside as "<file>.damaged" and the box starts empty; a value of the wrong kind reads as its default. What stands in
/// the file's place and cannot be read is left alone: the values then live in memory only.
class Box {
public:
    /// Tells the watch, if there is one, how each save went.
    explicit Box(std::filesystem::path file, SaveWatch* watch = nullptr);
    ~Box();

    bool has(const std::string& key) const;
    bool flag(const std::string& key, bool fallback = false) const;
    /// A whole number from 0 upwards; 0 by default.
    std::int64_t count(const std::string& key) const;

    void setFlag(const std::string& key, bool value);
    void setCount(const std::string& key, std::int64_t value);
    void setFlagIfAbsent(const std::string& key, bool value);
    void setCountIfAbsent(const std::string& key, std::int64_t value);

    /// Writes the box if it has changed. If that fails the values live on in memory, and the next save tries again.
    void save();

private:
    void load();
    void set(const std::string& key, const nlohmann::json& value);

    std::filesystem::path file_;
    SaveWatch* watch_;
    std::unique_ptr<nlohmann::json> values_;
    bool changed_ = false;
    /// Why something that could not be read stands in the file's place, if it does.
    std::error_code unsavable_;
};

}  // namespace plinkadoo
