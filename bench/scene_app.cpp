// The app full screen in its real window, in one of the moments that a child waits for. Usage: bench-scene MOMENT.
// The engine reaches the moment on its own clock without drawing, the screen shows it as it stands, and then the real
// window loop runs the moment and ends the program. Every run is the same.

#include <functional>
#include <iostream>
#include <thread>

#include "report.h"
#include "rig.h"

using namespace plinkadoo;

namespace {

using Step = std::function<void(Rig&)>;

struct Moment {
    std::string scene;
    /// Up to the moment, unseen.
    Step reach;
    /// What the child does as the moment begins.
    Step start;
    /// By the engine's clock. A program that falls behind stops after twice as long by the real one.
    Millis lasts = 4s;
    /// The fireworks show's buttons, four times a second.
    bool tapping = false;
};

Step waitFor(Millis time) {
    return [time](Rig& rig) { rig.lesson.wait(time); };
}

Step tap(Vec key) {
    return [key](Rig& rig) { rig.lesson.tap(key); };
}

/// The vehicle quizzes' final drive comes this long after the last star falls.
constexpr Millis driveAfter = 4s;

const std::map<std::string, Moment> moments{
    {"lesson-end",
     {"learnnum", [](Rig& rig) { rig.lesson.answerTen(Lesson::turtleKey); }, [](Rig& rig) { rig.lesson.touchStars(); },
      5s}},
    {"sweep",
     {"learnnum",
      [](Rig& rig) {
          // The phone comes back as the sweep ends, with the pictures that it showed as the child played.
          rig.lesson.wait(SceneManager::crossfade);
          rig.show();
          rig.lesson.answerTen(Lesson::turtleKey);
          rig.lesson.touchStars();
          rig.lesson.wait(driveAfter);
      }}},
    {"fireworks", {"fireworks", waitFor(SceneManager::crossfade), {}, 4s, true}},
    {"fireworksb", {"fireworksb", waitFor(SceneManager::crossfade), {}, 4s, true}},
    // The rollers drive by, and rockets go up.
    {"credits2", {"credits2", waitFor(14s)}},
    {"credits3", {"credits3", waitFor(14s)}},
    {"animal", {"learnnum", [](Rig& rig) { rig.lesson.answerFive(); }, tap(Lesson::turtleKey)}},
    {"puzzle",
     {"puzzle1",
      [](Rig& rig) {
          rig.lesson.wait(SceneManager::crossfade);
          rig.lesson.drag("sun.png", {280, 426});
          rig.lesson.drag("bullpiece1.png", {86, 328});
          rig.lesson.drag("window1.png", {216, 256});
      },
      [](Rig& rig) {
          rig.lesson.drag("sign.png", {113, 189});
      }}},
    {"crossfade", {"title", waitFor(10s), [](Rig& rig) { rig.engine.scenes.change("learnnum"); }, 1s}},
    {"title", {"title", waitFor(10s), {}, 5s}},
    {"recorder", {"recorder", waitFor(10s), {}, 5s}},
};

/// The four vehicle quizzes: the show after the fifth answer, and the drive that ends a lesson.
void addVehicleMoments(std::map<std::string, Moment>& all) {
    // Where the child chooses the show, the bulldozer.
    const std::pair<const char*, std::optional<Vec>> quizzes[] = {
        {"learncolorsb", {}}, {"learnnumc", {}}, {"learnnum11b", Lesson::penguinKey}, {"learnletsb", {}}};
    for (const auto& [scene, show] : quizzes) {
        all[scene + std::string{"-show"}] = {scene, [](Rig& rig) { rig.lesson.answerFive(); },
                                             show ? tap(*show) : Step{}};
        all[scene + std::string{"-drive"}] = {scene, [show](Rig& rig) {
                                                  rig.lesson.answerTen(show);
                                                  rig.lesson.touchStars();
                                                  rig.lesson.wait(driveAfter);
                                              }};
    }
}

/// Taps the two buttons by turns, by the real clock, through the window's own queue of input.
class Tapper {
public:
    Tapper(const Rig& rig, const ContentConfig& content) {
        const Transform screen = content.fitInto(rig.window.pixels());
        for (const Vec button : {Vec{55, 425}, Vec{265, 425}}) buttons_.push_back(screen.apply(button));
    }

    void start() {
        thread_ = std::jthread{[this](const std::stop_token& stop) {
            for (std::size_t tap = 0; !stop.stop_requested(); ++tap) {
                const Vec at = buttons_[tap % buttons_.size()];
                push(SDL_MOUSEBUTTONDOWN, at);
                std::this_thread::sleep_for(100ms);
                push(SDL_MOUSEBUTTONUP, at);
                std::this_thread::sleep_for(150ms);
            }
        }};
    }

private:
    static void push(Uint32 type, Vec at) {
        SDL_Event event{};
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = type == SDL_MOUSEBUTTONDOWN ? Uint8{SDL_PRESSED} : Uint8{SDL_RELEASED},
                        .clicks = 1,
                        .x = static_cast<Sint32>(at.x),
                        .y = static_cast<Sint32>(at.y)};
        SDL_PushEvent(&event);
    }

    std::vector<Vec> buttons_;
    std::jthread thread_;
};

}  // namespace

int main(int argc, char** argv) try {
    std::map<std::string, Moment> all = moments;
    addVehicleMoments(all);
    const std::string name = argc == 2 ? argv[1] : "";
    if (!all.contains(name)) throw std::invalid_argument("no moment " + name);
    const Moment& moment = all.at(name);

    Rig rig{true};
    rig.engine.scenes.change(moment.scene);
    moment.reach(rig);
    // As in the app, from here on, where the clock is the real one.
    rig.engine.scenes.preloadWith(&rig.window.preloader());
    // What the window has been told since it opened, such as that it shows, is long past in the moment.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    rig.show();

    reportBegin();
    const auto realEnd = std::chrono::steady_clock::now() + 2 * moment.lasts;
    const Frames end = rig.engine.clock.now() + std::chrono::ceil<Frames>(moment.lasts);
    const auto lease = std::make_shared<int>();
    rig.engine.clock.everyFrame(lease, [&] {
        reportTick();
        if (rig.engine.clock.now() >= end || std::chrono::steady_clock::now() >= realEnd) rig.engine.requestExit();
    });
    Tapper tapper{rig, rig.engine.content};
    if (moment.tapping) tapper.start();
    if (moment.start) moment.start(rig);
    rig.window.run(rig.engine);
    reportEnd();
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "bench-scene: " << problem.what() << '\n';
    return 1;
}
