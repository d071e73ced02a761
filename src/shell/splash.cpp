/*
 * Plays a short timed animation in a group of its own: the eyes and mouth fade in over the
 * backdrop, then timers swap open and closed eyes. All timers belong to the splash's scope, so
 * end() can stop them together.
 */
#include "shell/splash.h"

#include "shell/config.h"

namespace plinkadoo {
namespace {

constexpr double faceScale = 0.67;

// Both times count from the splash's construction. The fade ends at 500 + 1500 = 2000 ms, so the
// first blink, at 2700 ms, finds the eyes fully opaque.
struct Blink {
    Millis closes;
    Millis opens;
};
constexpr Blink blinks[] = {{2700ms, 2800ms}, {3100ms, 3250ms}};

}  // namespace

Splash::Splash(Engine& engine)
    : engine_(engine),
      scope_(engine),
      group_(engine.stage().addGroup()),
      blink_(scope_.loadSound("splashblink.wav")),
      background_(addBackdrop(group_, "vertsplash.jpg")),
      openEyes_(group_.addImage({"splasheyes.png", {41, 14}}, {.position = {45, 196}, .scale = faceScale, .alpha = 0})),
      closedEyes_(group_.addImage({"splasheyesclosed.png", {41, 14}},
                                  {.position = {45, 197}, .scale = faceScale, .visible = false})),
      mouth_(group_.addImage({"splashmouth.png", {43, 20}}, {.position = {44, 210}, .scale = faceScale, .alpha = 0})) {
    scope_.after(500ms, [this] { fadeAll({&mouth_, &openEyes_}, 1, 1500ms); });
    for (const Blink& blink : blinks) {
        scope_.after(blink.closes, [this] { setEyesClosed(true); });
        scope_.after(blink.opens, [this] { setEyesClosed(false); });
    }
}

void Splash::end() {
    group_.insert(engine_.scenes.view());
    engine_.audio.stopAll();
    // The timers hold `this` and touch the pictures, so the scope ends before the pictures are
    // removed.
    scope_.end();
    for (Image* picture : {&background_, &mouth_, &openEyes_, &closedEyes_}) picture->remove();
}

void Splash::setEyesClosed(bool closed) {
    openEyes_.visible = !closed;
    closedEyes_.visible = closed;
    if (closed) blink_.play();
}

}  // namespace plinkadoo
