/*
 * Makes, moves and pops a supply of bubble pictures. While on, each step has a one in seven chance
 * of blowing a bubble, as long as toCome_ lasts, and moves every bubble along the heading at its
 * own speed. Popping only hides a picture; the next start removes the hidden and faded ones with
 * their entries.
 */
#include "phone/bubbles.h"

#include "engine/engine.h"

namespace plinkadoo {

Bubbles::Bubbles(Scene& scene, const Flow& flow, std::function<void(Vec)> onPop)
    : scene_(scene), touches_(scene.scope.addInner()), flow_(flow), onPop_(std::move(onPop)) {}

void Bubbles::start() {
    on_ = true;
    std::erase_if(bubbles_, [](const Bubble& bubble) {
        const bool spent = !bubble.image->visible || bubble.image->alpha == 0;
        if (spent) bubble.image->remove();
        return spent;
    });
}

void Bubbles::stop() {
    on_ = false;
    // Bubbles not yet blown carry over: with 5 left, the next start has 25.
    toCome_ += batch;
    for (const Bubble& bubble : bubbles_) bubble.image->fadeTo(0, 300ms);
}

void Bubbles::step() {
    if (!on_) return;
    if (toCome_ > 0 && scene_.engine.random.oneIn(7)) blow();
    for (const Bubble& bubble : bubbles_) {
        bubble.image->position += flow_.heading * bubble.speed;
        bubble.image->toFront();
    }
}

void Bubbles::blow() {
    const auto whole = [&random = scene_.engine.random](double first, double last) -> double {
        return random.whole(static_cast<int>(first), static_cast<int>(last));
    };
    const Vec birthplace{whole(flow_.from.x, flow_.to.x), whole(flow_.from.y, flow_.to.y)};
    Image& image = scene_.root.addImage({"bubble.png", {32, 32}}, {.position = birthplace});
    bubbles_.push_back({&image, whole(1, 2)});
    --toCome_;

    touches_.onTouch(image, [this, &image](Touch& touch) {
        // Moves and lifts over a bubble are consumed too, so they do not reach the objects
        // beneath.
        touch.consume();
        if (touch.phase != Phase::began) return;
        image.visible = false;
        onPop_(touch.point);
    });
}

}  // namespace plinkadoo
