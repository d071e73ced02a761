#include "engine/box.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace plinkadoo {
namespace {

using nlohmann::json;

constexpr std::size_t largestFile = 1 << 20;
/// Up to here a double holds every whole number, and a count can still grow without overflowing.
constexpr double largestCount = 0x1p53;

/// The values of a JSON object; nothing if the text is not one.
std::optional<json> parse(const std::string& text) {
    // Nested values are dropped as they are read: writing deep ones back would overflow the stack.
    const auto flatOnly = [](int depth, json::parse_event_t event, json&) {
        return depth == 0 || event == json::parse_event_t::key || event == json::parse_event_t::value;
    };
    const json parsed = json::parse(text, flatOnly, false);
    if (!parsed.is_object()) return std::nullopt;
    json values = json::object();
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_primitive()) values[key] = value;
    }
    return values;
}

}  // namespace

Box::Box(std::filesystem::path file, SaveWatch* watch)
    : file_(std::move(file)), watch_(watch), values_(std::make_unique<json>(json::object())) {
    load();
}

Box::~Box() = default;

bool Box::has(const std::string& key) const {
    return values_->contains(key);
}

bool Box::flag(const std::string& key, bool fallback) const {
    const json value = values_->value(key, json{});
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::int64_t Box::count(const std::string& key) const {
    const json value = values_->value(key, json{});
    const double number = value.is_number() ? value.get<double>() : 0;
    return number > 0 && number == std::floor(number) ? std::llround(std::fmin(number, largestCount)) : 0;
}

void Box::setFlag(const std::string& key, bool value) {
    set(key, value);
}

void Box::setCount(const std::string& key, std::int64_t value) {
    set(key, value);
}

void Box::setFlagIfAbsent(const std::string& key, bool value) {
    if (!has(key)) set(key, value);
}

void Box::setCountIfAbsent(const std::string& key, std::int64_t value) {
    if (!has(key)) set(key, value);
}

void Box::set(const std::string& key, const json& value) {
    json& stored = (*values_)[key];
    changed_ = changed_ || stored != value;
    stored = value;
}

void Box::load() {
    const FileContent read = readFile(file_, largestFile);
    std::optional<json> values = read.found == Found::file && !read.tooLong ? parse(read.content) : std::nullopt;
    if (values) {
        *values_ = std::move(*values);
    } else if (read.found == Found::file) {
        // Kept for whoever can mend it. Only the newest is kept, so that they cannot pile up.
        const std::string damaged = file_.string() + ".damaged";
        if (std::rename(file_.c_str(), damaged.c_str()) != 0) unsavable_ = {errno, std::generic_category()};
    } else {
        unsavable_ = read.cause;
    }
}

void Box::save() {
    if (!changed_) return;
    const std::error_code failed = unsavable_ ? unsavable_ : replaceFile(file_, values_->dump(2) + '\n');
    changed_ = static_cast<bool>(failed);
    if (watch_) watch_->tried(file_, failed);
}

}  // namespace plinkadoo
