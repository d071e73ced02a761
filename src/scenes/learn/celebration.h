#pragma once

#include <array>

#include "effects/fireworks_burst.h"
#include "phone/toy_phone.h"

namespace plinkadoo {

inline constexpr int answersPerLesson = 10;

/// The progress stars, and the night that ends a lesson: each star that the child touches sends up fireworks and
/// falls, and when all have fallen they are swept away.
class Celebration {
public:
    Celebration(Screen& screen, ToyPhone& phone, Image& night);

    /// Stars are counted from 1.
    void lightStar(int number);
    /// Call it at the lesson's last right answer. `onSwept` runs just before the phone comes back.
    void start(Millis floorDrops, Action onSwept);

private:
    void nightFalls();
    void offerStars();
    void drop(Image& star);
    void dayBreaks();

    Scope& scope_;
    ToyPhone& phone_;
    Image& night_;
    Sound touchStars_;
    std::array<Image*, answersPerLesson> stars_{};
    FireworksBurst fireworks_;
    int fallen_ = 0;
    Action onSwept_;
};

}  // namespace plinkadoo
