#pragma once

#include <array>
#include <functional>

#include "engine/scene.h"
#include "phone/subjects.h"

namespace plinkadoo {

/// The four keys around the last item and the phone key. Each starts a show.
enum class Corner { upperLeft, upperRight, lowerLeft, lowerRight };

struct KeyPicture {
    Picture picture;
    double scale = 1;
};

/// Fifteen keys that act at touch-down: ten items, the phone key and the four corners.
class Keypad {
public:
    struct Look {
        /// In the order of `Corner`.
        std::array<KeyPicture, 4> corners;
        double phoneScale = 0.7;
        /// How far right of its key's centre the first item's picture stands.
        double firstItemShift = 0;
    };
    /// Items are counted from 0. A release counts wherever the finger lifts; a cancelled touch has none.
    struct Actions {
        std::function<void(int)> itemPressed;
        Action phonePressed;
        std::function<void(Corner)> cornerPressed;
        std::function<void(Corner)> cornerReleased;
        Action lockedByRelease;
    };
    enum class Live { none, itemsAndPhone, corners, all };

    /// It starts locked.
    Keypad(Scene& scene, const Items& items, const Look& look, Actions actions);
    Keypad(const Keypad&) = delete;
    Keypad& operator=(const Keypad&) = delete;

    void unlock(Live keys);
    void lock() { unlock(Live::none); }
    /// Locks when the key just pressed is released, unless the lock has been set or lifted by then.
    void lockAtRelease() { pressed_->locksAtRelease = true; }

    void fadeTo(double alpha, Millis time);
    void raisePictures();
    /// Puts new pictures on the item keys, on top of the scene and as yet transparent.
    void replaceItems(const Items& items);

    // What the shows do to it.
    void moveBy(Vec offset);
    /// One step of the dance, forward (1) or back (-1).
    void wobble(int direction);
    void spinPhone(double degrees);
    void swapColors(bool swapped);
    /// Ends the dance.
    void rest();

private:
    struct Key {
        Rect* face = nullptr;
        Image* picture = nullptr;
        bool active = false;
        bool locksAtRelease = false;
    };
    static constexpr int keyCount = 15;

    void addPicture(int index, const KeyPicture& look, Vec shift = {});
    bool isLive(int index) const;
    void onTouch(int index, Touch& touch);
    void press(int index);
    void release(int index);
    void setAlpha(const Key& key, double alpha) const;
    Objects objects() const;

    Group& group_;
    Actions actions_;
    std::array<Key, keyCount> keys_;
    Live live_ = Live::none;
    Key* pressed_ = nullptr;
    bool faded_ = false;
};

}  // namespace plinkadoo
