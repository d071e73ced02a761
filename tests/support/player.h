#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "simulator/simulator.h"
#include "support/files.h"

namespace plinkadoo {

/// A sound, and the frame in which it began.
struct Heard {
    std::int64_t frame;
    std::string file;
    int channel;

    bool operator==(const Heard&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Heard& sound);
std::ostream& operator<<(std::ostream& out, const Vec& point);

Heard heard(Ticks time, const std::string& file, int channel = anyChannel);

/// The middles of the toy phone's keys.
namespace keys {
/// Items are counted from 1.
Vec item(int number);
inline constexpr Vec turtle{57, 367}, shark{261, 367}, seal{57, 441}, phone{159, 441}, penguin{261, 441};
inline constexpr Vec jackhammer = turtle, dumpTruck = shark, mixer = seal, bulldozer = penguin;
}  // namespace keys

using Names = std::vector<std::string>;

/// Names a test after the scene that it plays.
inline constexpr auto byScene = [](const auto& test) { return std::string{test.param.scene}; };

/// Plays the app as a child would, and knows only what a child can see and hear. A missing resource fails the test.
class Player {
public:
    /// Starts at time 0, with the first crossfade or the splash still to come.
    explicit Player(const SimulatorOptions& options);
    /// Starts when the scene has faded in.
    static std::unique_ptr<Player> in(const std::string& scene, SimulatorOptions options = {});

    Simulator& simulator() { return simulator_; }
    Engine& engine() { return simulator_.engine(); }
    std::int64_t frame() { return engine().clock.now().count(); }
    std::int64_t stars() { return engine().box("settings").count("starcount"); }

    // Doing. Each touch-down or key starts the listening anew.
    void wait(Millis time) { simulator_.wait(time); }
    void frames(std::int64_t count) { simulator_.runFrames(count); }
    void down(Vec point);
    void move(Vec point) { engine().touch(Phase::moved, point); }
    void up(Vec point) { engine().touch(Phase::ended, point); }
    void tap(Vec point);
    /// A touch-down that the system then cancels.
    void tapCancelled(Vec point);
    /// Taps a picture that shows, and lets a menu fade.
    void choose(const std::string& picture);
    void back();
    /// Runs frames until the condition holds, and returns how many. Fails the test after a minute.
    int framesUntil(const std::function<bool()>& condition);

    // Hearing.
    void startListening();
    /// What has begun since the listening started, once `more` time has passed.
    std::vector<Heard> listen(Millis more = 0ms);
    bool hasHeard(const std::string& file) const;

    /// What the app has asked for so far, of one kind: "scene", "url", "alert", "review", "audiomode" or "exit".
    Names events(const std::string& kind) const;
    const std::string& scene() const { return scene_; }

    // Seeing.
    std::vector<ObjectInfo> all(const std::string& name);
    /// The topmost of that name, whether it shows or not.
    ObjectInfo see(const std::string& name);
    bool sees(const std::string& name);
    /// The item pictures that show at the top of the phone, from left to right.
    std::vector<ObjectInfo> stripPictures();
    Names strip();
    std::vector<double> stripPlaces();

    // In a quiz.
    /// The picture that the last question asked for, and the name by which.
    const std::string& asked() const { return askedPicture_; }
    const std::string& askedName() const { return askedName_; }
    Vec rightKey();
    Vec wrongKey();
    /// Waits for the next question, and then for the keypad.
    void hearQuestion();
    void answerRight(int times);
    /// Gives ten right answers, with a show between.
    void answerTen(Vec show);
    void touchStars();

private:
    void onEvent(const Json& event);

    std::vector<Heard> sounds_;
    std::int64_t listeningSince_ = 0;
    std::vector<std::pair<std::string, std::string>> events_;
    std::string scene_;
    bool prompted_ = false;
    int questions_ = 0;
    int questionsHeard_ = 0;
    std::string askedPicture_;
    std::string askedName_;
    Simulator simulator_;
};

}  // namespace plinkadoo
