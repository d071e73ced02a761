/*
 * Wraps a box of named counts and flags, so that each change writes one value and saves the box
 * before it returns.
 */
#pragma once

#include <cstdint>

#include "engine/box.h"

namespace plinkadoo {

/// The box "settings". Every change is saved at once.
class Settings {
public:
    explicit Settings(Box& box) : box_(box) {}

    // Fills in only what is absent, so the balance and flags of earlier launches survive.
    // Startup's constructor calls it before the splash or a scene begins.
    void storeDefaults() {
        box_.setCountIfAbsent("starcount", 0);
        box_.setFlagIfAbsent("adsactive4", true);
        box_.setFlagIfAbsent("soundcheck", false);
        box_.save();
    }

    std::int64_t starBalance() const { return box_.count("starcount"); }
    // Reads the stored total and writes the sum: with 7 stored, addStars(5) saves 12.
    void addStars(int stars) { saveCount("starcount", starBalance() + stars); }

    bool showsNotices() const { return box_.flag("adsactive4", true); }
    void removeNotices() { saveFlag("adsactive4", false); }

    bool soundCheckShown() const { return box_.flag("soundcheck"); }
    void markSoundCheckShown() { saveFlag("soundcheck", true); }

    void setPuzzlePlace(std::int64_t x) { saveCount("puzzleplace", x); }

private:
    void saveFlag(const char* key, bool value) {
        box_.setFlag(key, value);
        box_.save();
    }
    void saveCount(const char* key, std::int64_t value) {
        box_.setCount(key, value);
        box_.save();
    }

    Box& box_;
};

}  // namespace plinkadoo
