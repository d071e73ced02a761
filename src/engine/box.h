#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plinkadoo {

/// Named values that survive a restart, kept as one flat JSON object. A damaged file reads as empty, and a value of
/// the wrong kind as its default.
class Box {
public:
    explicit Box(std::filesystem::path file);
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
    void set(const std::string& key, const nlohmann::json& value);

    std::filesystem::path file_;
    std::unique_ptr<nlohmann::json> values_;
    bool changed_ = false;
};

}  // namespace plinkadoo
