/*
 * Serves the engine through two interfaces with one object. As a System it answers questions from
 * values fixed at construction; as an Observer it is told what happens. Requests and notices alike
 * leave through a single callback.
 */
#pragma once

#include <functional>
#include <random>

#include <nlohmann/json_fwd.hpp>

#include "engine/devices.h"
#include "engine/observer.h"

namespace plinkadoo {

using Json = nlohmann::ordered_json;

/// Stands in for the operating system, and turns what the app and the engine do into events.
class Reporter : public System, public Observer {
public:
    // The callback is kept and runs inside the call that caused the event, so whatever it refers
    // to must live as long as the reporter is in use.
    Reporter(std::uint64_t seed, bool hasAudioModes, std::function<void(Json)> report)
        : seeds_(seed), hasAudioModes_(hasAudioModes), report_(std::move(report)) {}

    // Takes the next number of the sequence, so the same starting seed and the same order of calls
    // give the same clock seeds.
    std::uint64_t clockSeed() override { return seeds_(); }
    void openUrl(const std::string& url) override;
    void showReviewPrompt() override;
    void showRatingPopup(const std::string& store, const std::string& productId) override;
    bool canSetAudioMode() const override { return hasAudioModes_; }
    void setAudioMode(AudioMode mode) override;

    void sceneRequested(const std::string& name) override;
    void soundStarted(const std::string& file, int channel, bool loop) override;
    void stopRequested(int channel) override;
    void alertShown(const Alert& alert) override;
    void resourceMissing(const std::string& file) override;
    void exitRequested() override;
    void saveFailed(const std::filesystem::path& file, std::error_code cause) override;
    void savedAgain(const std::filesystem::path& file) override;

private:
    std::mt19937_64 seeds_;
    bool hasAudioModes_;
    std::function<void(Json)> report_;
};

}  // namespace plinkadoo
