/*
 * Turns the simulator's events and object list into what a child would hear and see, and plays by
 * that. Events arrive in onEvent, which records them and works out which picture a quiz is asking
 * for. Touches go to the engine, and looks at the screen ask the simulator afresh each time. In a
 * quiz hearQuestion must come before rightKey, since the key is found from the last question
 * heard.
 */
#include "support/player.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace plinkadoo {
namespace {

/// What a child knows: which picture a spoken name means. Empty for any other sound.
std::string pictureNamed(const std::string& sound, bool lowerCase) {
    static const std::map<std::string, std::string> known{
        {"green", "circle"},  {"purple", "square"},  {"orange", "triangle"}, {"yellow", "rectangle"},
        {"blue", "oval"},     {"red", "octagon"},    {"pink", "heart"},      {"black", "crescent"},
        {"white", "diamond"}, {"grey", "starshape"}, {"star", "starshape"},  {"one", "1"},
        {"two", "2"},         {"three", "3"},        {"four", "4"},          {"five", "5"},
        {"six", "6"},         {"seven", "7"},        {"eight", "8"},         {"nine", "9"},
        {"ten", "10"},
    };
    // Thus "red.wav" gives octagon.png, "circle.wav" gives circle.png, and "b.wav" gives lb.png in
    // lower case or else b.png. A longer unknown word such as "pushthe" gives nothing.
    const std::string word = sound.substr(0, sound.find('.'));
    if (known.contains(word)) return known.at(word) + ".png";
    if (word.size() == 1) return (lowerCase ? "l" : "") + word + ".png";
    const bool shape = std::ranges::any_of(known, [&](const auto& entry) { return entry.second == word; });
    return shape || word.size() == 2 ? word + ".png" : "";
}

bool shows(const ObjectInfo& object) {
    return object.visible && object.alpha > 0;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Heard& sound) {
    return out << sound.file << " on " << sound.channel << " in frame " << sound.frame;
}

std::ostream& operator<<(std::ostream& out, const Vec& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

// Rounds up, as a sound due between two frames can begin only in the later one: at 30 frames a
// second 50 ms is frame 1.5, so 2.
Heard heard(Ticks time, const std::string& file, int channel) {
    return {std::chrono::ceil<Frames>(time).count(), file, channel};
}

Vec keys::item(int number) {
    // Ten skips a place to stand in the middle of the fourth row: place 10 is row 3, column 1, or
    // (159, 367). Nine is place 8, at (261, 293).
    const int place = number == 10 ? 10 : number - 1;
    const int row = place / 3;
    return {57.0 + 102 * (place % 3), 145.0 + 74 * row};
}

// The observer holds this object's address, so a Player must stay where it was built. The
// simulator is the last field, so those that onEvent writes exist before it and outlive it.
Player::Player(const SimulatorOptions& options) : simulator_(options, [this](const Json& event) { onEvent(event); }) {}

std::unique_ptr<Player> Player::in(const std::string& scene, SimulatorOptions options) {
    options.scene = scene;
    auto player = std::make_unique<Player>(options);
    player->wait(SceneManager::crossfade);
    return player;
}

void Player::onEvent(const Json& event) {
    const std::string kind = event["event"];
    // Reports the failure but lets the run go on.
    EXPECT_NE(kind, "missing") << event;
    if (kind == "scene") scene_ = event["name"];
    if (kind == "stop") return;
    if (kind != "sound") {
        // The field after the kind says what the event is about, if anything does.
        const Json& about = *std::next(event.begin());
        // Where a number follows the kind, the event is kept with an empty text.
        events_.emplace_back(kind, about.is_string() ? about.get<std::string>() : "");
        return;
    }
    const std::string file = event["file"];
    // Frames count from the last start of listening, so tests can compare them with times since
    // the touch.
    sounds_.push_back({event["frame"].get<std::int64_t>() - listeningSince_, file, event["channel"]});
    if (file == "pushthe.wav") prompted_ = true;
    // Only the first picture name after a prompt is a question. Clearing the flag keeps later
    // names, as in praise or practice, from counting as new ones.
    if (const std::string picture = pictureNamed(file, scene_ == "learnllets"); prompted_ && !picture.empty()) {
        prompted_ = false;
        askedPicture_ = picture;
        askedName_ = file;
        ++questions_;
    }
}

void Player::down(Vec point) {
    // Comes before the touch, or the sounds that the touch starts at once would be wiped.
    startListening();
    engine().touch(Phase::began, point);
}

// Runs no frame between the touch and its end, nor after it.
void Player::tap(Vec point) {
    down(point);
    up(point);
}

void Player::tapCancelled(Vec point) {
    down(point);
    engine().cancelTouch();
}

void Player::choose(const std::string& picture) {
    EXPECT_TRUE(sees(picture)) << picture;
    tap(see(picture).centre);
    wait(400ms);
}

void Player::back() {
    startListening();
    simulator_.pressBack();
}

// Tests the condition before each frame, so one that already holds returns 0 and moves no time.
int Player::framesUntil(const std::function<bool()>& condition) {
    constexpr int limit = 60 * framesPerSecond;
    int count = 0;
    for (; count < limit && !condition(); ++count) frames(1);
    EXPECT_LT(count, limit) << "waited in vain";
    return count;
}

void Player::startListening() {
    sounds_.clear();
    listeningSince_ = frame();
}

// Does not clear the list, so a second call returns the earlier sounds again.
std::vector<Heard> Player::listen(Millis more) {
    wait(more);
    return sounds_;
}

bool Player::hasHeard(const std::string& file) const {
    return std::ranges::count(sounds_, file, &Heard::file) > 0;
}

// Covers the whole run, since a new touch clears the sounds but not these.
Names Player::events(const std::string& kind) const {
    Names found;
    for (const auto& [eventKind, about] : events_) {
        if (eventKind == kind) found.push_back(about);
    }
    return found;
}

std::vector<ObjectInfo> Player::all(const std::string& name) {
    std::vector<ObjectInfo> objects = simulator_.objects();
    std::erase_if(objects, [&](const ObjectInfo& object) { return object.name != name; });
    return objects;
}

ObjectInfo Player::see(const std::string& name) {
    const std::vector<ObjectInfo> found = all(name);
    EXPECT_FALSE(found.empty()) << "there is no " << name;
    // Objects come in stacking order, so the last is the topmost.
    return found.empty() ? ObjectInfo{} : found.back();
}

// One showing copy is enough, even if the topmost, which see would return, is hidden.
bool Player::sees(const std::string& name) {
    return std::ranges::any_of(all(name), shows);
}

std::vector<ObjectInfo> Player::stripPictures() {
    std::vector<ObjectInfo> objects = simulator_.objects();
    std::erase_if(objects, [](const ObjectInfo& object) {
        // The exact scale tells strip pictures from other copies of the same files, such as the
        // keys at 0.5.
        return object.scale.x != 0.42 || !shows(object) || object.centre.x < -40 || object.centre.x > 360;
    });
    std::ranges::sort(objects, {}, [](const ObjectInfo& object) { return object.centre.x; });
    return objects;
}

Names Player::strip() {
    Names files;
    for (const ObjectInfo& picture : stripPictures()) files.push_back(picture.name);
    return files;
}

std::vector<double> Player::stripPlaces() {
    std::vector<double> places;
    for (const ObjectInfo& picture : stripPictures()) places.push_back(picture.centre.x);
    return places;
}

// Finds the copy of the asked picture that has a key's scale, and falls back on the phone key when
// there is none.
Vec Player::rightKey() {
    for (const ObjectInfo& picture : all(askedPicture_)) {
        if (picture.scale.x == 0.5) return picture.centre;
    }
    return keys::phone;
}

Vec Player::wrongKey() {
    // Item 2 serves unless it is the right one, and then item 3 does.
    return keys::item(rightKey() == keys::item(2) ? 3 : 2);
}

void Player::hearQuestion() {
    // Comparing counts lets a question that came before this call end the wait at once. Several
    // unheard ones are then taken as one, the latest.
    framesUntil([this] { return questions_ > questionsHeard_; });
    questionsHeard_ = questions_;
    wait(1200ms);
}

void Player::answerRight(int times) {
    for (; times > 0; --times) {
        hearQuestion();
        tap(rightKey());
    }
}

void Player::answerTen(Vec show) {
    answerRight(5);
    // Leaves time for what follows the fifth answer, before the show is picked.
    wait(7500ms);
    tap(show);
    answerRight(5);
}

void Player::touchStars() {
    // The list is taken before the first tap, so stars are tapped where they stood then, hidden
    // ones too.
    for (const ObjectInfo& star : all("star2.png")) tap(star.centre);
}

}  // namespace plinkadoo
