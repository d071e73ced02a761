/*
 * Ends a lesson through a chain of timers and touches. start() schedules the nightfall, the
 * lowered floor, the spoken prompt and the touchable stars; each touched star then becomes a
 * falling physics body, and the tenth one leads to the sweep and to dayBreaks(). The star images
 * are made once and reused, so dayBreaks() has to undo their fall before another lesson lights
 * them.
 */
#include "scenes/learn/celebration.h"

namespace plinkadoo {
namespace {

constexpr Millis nightFallsAfter = 6500ms;
constexpr Millis promptAfter = 7500ms;
constexpr Millis starsTouchableAfter = 9000ms;
constexpr Millis sweepAfterLastStar = 4000ms;

// Centres run from x = 17 for index 0 to x = 305 for index 9. With alpha 0 a star holds its place
// unseen.
Pose unlitStar(int index) {
    return {.position = {17.0 + 32 * index, 20}, .scale = 0.4, .alpha = 0};
}

}  // namespace

Celebration::Celebration(Screen& screen, ToyPhone& phone, Image& night)
    : scope_(screen.scope),
      phone_(phone),
      night_(night),
      touchStars_(scope_.loadSound("touchstars.wav")),
      fireworks_(screen, screen.root, {.launcher = {160, 480}, .explosions = {224, 336}, .rocketsPerFiring = 3}) {
    for (int i = 0; i < answersPerLesson; ++i) stars_[i] = &screen.root.addImage({"star2.png", {79, 74}}, unlitStar(i));
    phone.lane().raiseTrim();
    const Objects emitters = fireworks_.emitters();
    raiseAll({emitters.rbegin(), emitters.rend()});
}

void Celebration::lightStar(int number) {
    // at() throws for a number outside 1 to 10.
    stars_.at(number - 1)->fadeTo(1, phoneFade);
}

void Celebration::start(Millis floorDrops, Action onSwept) {
    onSwept_ = std::move(onSwept);
    fallen_ = 0;
    scope_.after(nightFallsAfter, [this] { nightFalls(); });
    scope_.after(floorDrops, [this] { phone_.lane().lowerFloor(); });
    scope_.after(promptAfter, [this] { touchStars_.play(); });
    scope_.after(starsTouchableAfter, [this] { offerStars(); });
}

void Celebration::nightFalls() {
    phone_.fadeTo(0);
    phone_.lane().nightFalls();
    fadeAll(phone_.strip().pictures(), 0, phoneFade);
    night_.fadeTo(1, phoneFade);
}

void Celebration::offerStars() {
    // Any touch will do, so that a finger can wipe along the whole row.
    for (Image* star : stars_) scope_.onTouch(*star, [this, star](Touch&) { drop(*star); });
}

void Celebration::drop(Image& star) {
    fireworks_.fire();
    // A star that went on listening could be counted twice, and the sweep would start too early.
    TouchRouter::stopListening(star);
    scope_.physics().addBody(star,
                             {.density = 10, .friction = 1, .bounce = 0.3, .shapes = {rectangle({-14, -14, 28, 28})}});
    if (++fallen_ < answersPerLesson) return;
    scope_.after(sweepAfterLastStar, [this] { phone_.lane().startSweep([this] { dayBreaks(); }); });
}

void Celebration::dayBreaks() {
    for (int i = 0; i < answersPerLesson; ++i) {
        // The body goes first, then the assignment through Pose& resets only the pose and keeps
        // the picture.
        scope_.physics().removeBody(*stars_[i]);
        static_cast<Pose&>(*stars_[i]) = unlitStar(i);
    }
    // The phone is still faded out here, so the callback can change its keys unseen.
    onSwept_();
    phone_.fadeTo(1);
    phone_.lane().dayBreaks();
    night_.fadeTo(0, phoneFade);
}

}  // namespace plinkadoo
