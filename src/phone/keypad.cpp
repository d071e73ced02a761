/*
 * Lays out the keys from the places table and turns touches on them into calls of the owner's
 * actions. A press dims the key, takes the focus and reports at once; a release reports a corner
 * and may then lock the keypad. live_ decides which keys accept a new press, and faded_ keeps
 * touches from relighting a faded keypad.
 */
#include "phone/keypad.h"

#include <optional>
#include <utility>

#include "shell/button.h"

namespace plinkadoo {
namespace {

constexpr Size keySize{90, 66};
constexpr double itemScale = 0.5;
constexpr Color purple{0.129, 0, 0.498};
constexpr Color teal{0, 0.58, 0.561};

// One key's fixed data, at the same index as its entry in keys_. The items must fill the first
// itemCount entries, and an entry after them without a corner gets the phone picture.
struct Place {
    int column;
    int row;
    Color fill;
    std::optional<Corner> corner;
    /// How a corner's picture moves in a forward step of the dance.
    Vec sway;
};

/// The items come first, in their order.
constexpr Place places[] = {
    {0, 0, purple},
    {1, 0, teal},
    {2, 0, purple},
    {0, 1, teal},
    {1, 1, purple},
    {2, 1, teal},
    {0, 2, purple},
    {1, 2, teal},
    {2, 2, purple},
    {1, 3, purple},
    {2, 4, {0.549, 0, 0}, Corner::lowerRight, {0, 1}},
    {0, 4, {1, 0.416, 0}, Corner::lowerLeft, {0, -1}},
    {1, 4, {0, 0.549, 0}},
    {2, 3, {0.537, 0.478, 0.412}, Corner::upperRight, {0, -1}},
    {0, 3, {1, 1, 0}, Corner::upperLeft, {-1, 0}},
};
constexpr int phoneKey = 12;

}  // namespace

Keypad::Keypad(Scene& scene, const Items& items, const Look& look, Actions actions)
    : group_(scene.root), actions_(std::move(actions)) {
    for (int i = 0; i < keyCount; ++i) {
        // Steps of 102 and 74 leave gaps of 12 and 8 between keys. Index 5, at column 2 and row 1,
        // has its corner at 216, 186.
        const Vec corner{12.0 + 102 * places[i].column, 112.0 + 74 * places[i].row};
        keys_[i].face = &group_.addRect(keySize, {.fill = places[i].fill, .cornerRadius = 12, .strokeWidth = 4},
                                        {.position = corner, .anchor = anchors::topLeft});
        scene.scope.onTouch(*keys_[i].face, [this, i](Touch& touch) { onTouch(i, touch); });
    }
    for (int i = 0; i < itemCount; ++i) addPicture(i, {items[i].onKey, itemScale}, {i == 0 ? look.firstItemShift : 0});
    for (int i = itemCount; i < keyCount; ++i) {
        const std::optional<Corner> corner = places[i].corner;
        addPicture(i, corner ? look.corners.at(static_cast<std::size_t>(*corner))
                             : KeyPicture{{"phone4.png", {61, 58}}, look.phoneScale});
    }
}

void Keypad::unlock(Live keys) {
    live_ = keys;
    // Drops any pending lock, so an explicit lock or unlock wins over an earlier lockAtRelease.
    for (Key& key : keys_) key.locksAtRelease = false;
}

void Keypad::fadeTo(double alpha, Millis time) {
    faded_ = alpha == 0;
    fadeAll(objects(), alpha, time);
}

void Keypad::raisePictures() {
    for (const Key& key : keys_) key.picture->toFront();
}

void Keypad::replaceItems(const Items& items) {
    for (int i = 0; i < itemCount; ++i) {
        keys_[i].picture->remove();
        addPicture(i, {items[i].onKey, itemScale});
        keys_[i].picture->alpha = 0;
    }
}

void Keypad::moveBy(Vec offset) {
    moveAll(objects(), offset);
}

// A step back undoes a step forward. The direction of an item's turn comes from the table's
// colour, so swapColors does not affect it.
void Keypad::wobble(int direction) {
    for (int i = 0; i < itemCount; ++i) keys_[i].picture->rotation += direction * (places[i].fill == purple ? 6 : -6);
    for (int i = itemCount; i < keyCount; ++i) keys_[i].picture->position += places[i].sway * direction;
}

void Keypad::spinPhone(double degrees) {
    keys_[phoneKey].picture->rotation += degrees;
}

// Works from the table, not the current fill, so a repeated call changes nothing: a purple key
// with swapped true is teal each time.
void Keypad::swapColors(bool swapped) {
    for (int i = 0; i < itemCount; ++i)
        keys_[i].face->style.fill = (places[i].fill == purple) != swapped ? purple : teal;
}

void Keypad::rest() {
    swapColors(false);
    for (const Key& key : keys_) key.picture->rotation = 0;
    // Item pictures are only turned by the dance, and the first may stand off centre by
    // firstItemShift, so only the others are recentred.
    for (int i = itemCount; i < keyCount; ++i) keys_[i].picture->position = keys_[i].face->box().centre();
}

void Keypad::addPicture(int index, const KeyPicture& look, Vec shift) {
    Key& key = keys_[index];
    key.picture = &group_.addImage(look.picture, {.position = key.face->box().centre() + shift, .scale = look.scale});
}

bool Keypad::isLive(int index) const {
    return live_ == Live::all || live_ == (places[index].corner ? Live::corners : Live::itemsAndPhone);
}

void Keypad::onTouch(int index, Touch& touch) {
    // A key that took the focus before a lock still gets its later events, so its release is
    // reported.
    if (!isLive(index) && !touch.hasFocus()) return;
    Key& key = keys_[index];
    const bool inside = key.face->box().contains(touch.point);
    if (touch.phase == Phase::began) {
        setAlpha(key, dimmed);
        key.active = true;
        touch.takeFocus();
        press(index);
    } else if (touch.phase == Phase::moved && key.active) {
        setAlpha(key, inside ? dimmed : 1);
    } else if (touch.phase == Phase::ended && key.active) {
        key.active = false;
        // Comes before the relighting: if an action fades the keypad out, setAlpha already sees
        // faded_ and leaves the key alone.
        release(index);
        if (inside) setAlpha(key, 1);
    }
}

void Keypad::press(int index) {
    // Set before the action runs, because lockAtRelease marks the key that pressed_ points to.
    pressed_ = &keys_[index];
    if (const std::optional<Corner> corner = places[index].corner) {
        actions_.cornerPressed(*corner);
    } else if (index == phoneKey) {
        actions_.phonePressed();
    } else {
        actions_.itemPressed(index);
    }
}

void Keypad::release(int index) {
    // Runs before the flag is tested, so a lock or unlock made in this action cancels the pending
    // lock.
    if (const std::optional<Corner> corner = places[index].corner) actions_.cornerReleased(*corner);
    if (!keys_[index].locksAtRelease) return;
    lock();
    if (actions_.lockedByRelease) actions_.lockedByRelease();
}

void Keypad::setAlpha(const Key& key, double alpha) const {
    // A key still held when night falls must not light up again.
    if (!faded_) key.face->alpha = key.picture->alpha = alpha;
}

Objects Keypad::objects() const {
    Objects all;
    for (const Key& key : keys_) all.insert(all.end(), {key.face, key.picture});
    return all;
}

}  // namespace plinkadoo
