/*
 * Places, fades and draws a tree of objects in which groups own their children. An object's place,
 * turn and opacity combine with those of its groups: drawing passes the transform down, while hit
 * tests build it by climbing through parent_. animate brings fades up to the clock, and draw reads
 * the alpha it leaves. insert and remove keep parent_ and children_ in step.
 */
#include "engine/display.h"

#include <utility>

namespace plinkadoo {

Vec DisplayObject::anchorToCentre() const {
    // An anchor of (0, 0) on a 100 by 40 object gives (50, 20): the middle lies right of and below
    // the position.
    const auto [width, height] = size();
    return {(0.5 - anchor.x) * width, (0.5 - anchor.y) * height};
}

Transform DisplayObject::centred(const Transform& own) const {
    // The offset is in the object's own coordinates, so its scale and turn apply to it, and the
    // object turns about its anchor.
    return own * Transform{anchorToCentre() + displacement()};
}

Transform DisplayObject::transform() const {
    return parent_ ? parent_->transform() * localTransform() : localTransform();
}

Transform DisplayObject::drawnTransform() const {
    return centred(transform());
}

bool DisplayObject::covers(Vec point) const {
    // Keeps the edges inside, whatever a turn's rounding does to them.
    constexpr double slack = 1e-9;
    const auto [width, height] = size();
    return Bounds::around({}, {width + slack, height + slack}).contains(drawnTransform().invert(point));
}

void DisplayObject::fadeTo(double target, Millis time) {
    // Starting from the current alpha lets a new fade take over from a running one without a jump.
    fade_ = Fade{.from = alpha, .to = target, .start = display_.clock.now(), .time = time};
}

void DisplayObject::toFront() {
    parent_->insert(*this);
}

void DisplayObject::remove() {
    if (!parent_) return;
    // Holds the object until the erase is over, as the list may have the last reference to it.
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void DisplayObject::animate() {
    if (!fade_) return;
    const Ticks elapsed = display_.clock.now() - fade_->start;
    // A time of zero goes straight to the target and never divides. A fade from 1 to 0 over 400 ms
    // stands at 0.75 after 100 ms.
    if (elapsed < fade_->time) {
        alpha = std::lerp(fade_->from, fade_->to, 1.0 * elapsed / fade_->time);
    } else {
        alpha = fade_->to;
        fade_.reset();
    }
}

void DisplayObject::draw(Canvas& canvas, const Transform& outer) const {
    if (visible && (alpha > 0 || canvas.drawsFadedOut())) paint(canvas, centred(outer * localTransform()));
}

void fadeAll(const Objects& objects, double target, Millis time) {
    for (DisplayObject* object : objects) object->fadeTo(target, time);
}

void raiseAll(const Objects& objects) {
    for (DisplayObject* object : objects) object->toFront();
}

void moveAll(const Objects& objects, Vec by) {
    for (DisplayObject* object : objects) object->position += by;
}

Image::Image(Display display, Picture picture) : DisplayObject(display), picture_(std::move(picture)) {
    display.resources.expect(picture_.file);
}

void Text::paint(Canvas& canvas, const Transform& at) const {
    if (style.embossed) {
        TextStyle edge = style;
        edge.color = black;
        canvas.drawText(text, edge, at * Transform{.origin = {0, 1.25}, .alpha = 0.55});
        edge.color = white;
        canvas.drawText(text, edge, at * Transform{.origin = {0, -0.5}, .alpha = 0.35});
    }
    canvas.drawText(text, style, at);
}

void Group::insert(DisplayObject& object) {
    // Taken before the removal, which could otherwise destroy the object.
    auto owned = object.shared_from_this();
    object.remove();
    object.parent_ = this;
    children_.push_back(std::move(owned));
}

void Group::animate() {
    DisplayObject::animate();
    for (const auto& child : children_) child->animate();
}

void Group::paint(Canvas& canvas, const Transform& at) const {
    // A lone child can carry the group's opacity itself; if it is a group of several, it makes the
    // layer.
    if (at.alpha >= 1 || children_.size() < 2) {
        for (const auto& child : children_) child->draw(canvas, at);
        return;
    }
    // A group fades as one picture, so that what its upper members cover stays covered.
    Transform opaque = at;
    // The layer applies the opacity. Left in here as well, 0.5 would come out as 0.25.
    opaque.alpha = 1;
    canvas.drawLayer(at.alpha, [&] {
        for (const auto& child : children_) child->draw(canvas, opaque);
    });
}

}  // namespace plinkadoo
