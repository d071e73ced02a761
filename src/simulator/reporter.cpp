/*
 * Turns each call from the app or the engine into one JSON object and hands it to `report_`.
 * "event" names what happened and comes first; the other keys carry the call's arguments. No page
 * is opened and no prompt shown.
 */
#include "simulator/reporter.h"

#include <nlohmann/json.hpp>

#include "engine/alerts.h"

namespace plinkadoo {

void Reporter::openUrl(const std::string& url) {
    report_({{"event", "url"}, {"url", url}});
}

void Reporter::showReviewPrompt() {
    report_({{"event", "review"}});
}

void Reporter::showRatingPopup(const std::string& store, const std::string& productId) {
    // Shares the event name "review" with showReviewPrompt(); the store and product tell the two
    // apart.
    report_({{"event", "review"}, {"store", store}, {"product", productId}});
}

void Reporter::setAudioMode(AudioMode mode) {
    // A mode other than playAndRecord is reported as "media-playback".
    report_(
        {{"event", "audiomode"}, {"mode", mode == AudioMode::playAndRecord ? "play-and-record" : "media-playback"}});
}

void Reporter::sceneRequested(const std::string& name) {
    report_({{"event", "scene"}, {"name", name}});
}

void Reporter::soundStarted(const std::string& file, int channel, bool loop) {
    report_({{"event", "sound"}, {"file", file}, {"channel", channel}, {"loop", loop}});
}

void Reporter::stopRequested(int channel) {
    report_({{"event", "stop"}, {"channel", channel}});
}

void Reporter::alertShown(const Alert& alert) {
    // Starts as an array, so an alert without buttons gives [] and not null.
    Json buttons = Json::array();
    for (const AlertButton& button : alert.buttons) buttons.push_back(button.label);
    report_({{"event", "alert"}, {"title", alert.title}, {"message", alert.message}, {"buttons", buttons}});
}

void Reporter::resourceMissing(const std::string& file) {
    report_({{"event", "missing"}, {"file", file}});
}

void Reporter::exitRequested() {
    report_({{"event", "exit"}});
}

void Reporter::saveFailed(const std::filesystem::path& file, std::error_code cause) {
    // Leaves out the folder, so the event does not depend on where the documents are, which may be
    // a temporary place.
    report_({{"event", "unsaved"}, {"file", file.filename().string()}, {"cause", cause.message()}});
}

void Reporter::savedAgain(const std::filesystem::path& file) {
    report_({{"event", "saved"}, {"file", file.filename().string()}});
}

}  // namespace plinkadoo
