/*
 * Lets the child use the phone freely: items speak and join the strip without locking anything,
 * while shows and calls lock the keypad for their duration. A phone press only sets a flag, which
 * the frame callback turns into a call with its answer and unlock on timers. Both a show and a
 * call can reopen the keypad, so the call first checks that no show is running.
 */
#include "scenes/play/free_play.h"

#include <utility>

#include "phone/animal_lane.h"
#include "phone/channels.h"
#include "shell/recording_slots.h"

namespace plinkadoo {
namespace {

constexpr Millis callIsAnswered = 4500ms;
constexpr Millis callUnlocks = 5500ms;

}  // namespace

FreePlay::FreePlay(App& app, const PhoneModel& model)
    : Screen(app),
      ringing_(scope.loadSound("ringing.wav")),
      messages_(RecordingSlots{engine, ownSlots, {"ogmess"}}.openStreams(scope)),
      phone_(*this, model, keyActions()) {
    phone_.keypad().unlock(Keypad::Live::all);
    scope.everyFrame([this] {
        // Reading and clearing the flag in one step makes one call of a request, even if the key
        // was pressed more than once before this frame.
        if (std::exchange(callRequested_, false)) connectCall();
    });
}

Keypad::Actions FreePlay::keyActions() {
    return {
        .itemPressed = [this](int item) { pressItem(item); },
        .phonePressed = [this] { ring(); },
        .cornerPressed = [this](Corner corner) { startShow(corner); },
        .cornerReleased =
            [this](Corner corner) {
                // A release counts only for the corner whose show runs; the lane hears that the
                // keypad is locked before it hears of the release.
                if (!phone_.lane().isRunning(corner)) return;
                phone_.lane().keypadLocked();
                phone_.lane().cornerReleased(corner);
            },
        .lockedByRelease = [this] { phone_.lane().keypadLocked(); },
    };
}

void FreePlay::pressItem(int item) {
    phone_.sayPressed(item);
    phone_.strip().append(phone_.item(item).inStrip);
}

void FreePlay::startShow(Corner corner) {
    // At the press, not the release: a cancelled touch has none, and the shows must run one at a time.
    phone_.keypad().lock();
    phone_.lane().start(corner, [this] { phone_.keypad().unlock(Keypad::Live::all); });
}

void FreePlay::ring() {
    phone_.keypad().lockAtRelease();
    // Silences a message from an earlier call: it starts at 4500 ms and the keypad opens at 5500
    // ms, so a longer one may still be speaking.
    engine.audio.stop(channel::voice);
    ringing_.play(channel::remark);
    callRequested_ = true;
}

void FreePlay::connectCall() {
    scope.after(callIsAnswered, [this] {
        // Without any recorded message the call just rings and unlocks.
        if (!messages_.empty()) engine.random.pick(messages_).play(channel::voice);
    });
    scope.after(callUnlocks, [this] {
        // A running show unlocks the keypad when it completes; doing so here would let a second
        // show start during the first.
        if (!phone_.lane().isRunning()) phone_.keypad().unlock(Keypad::Live::all);
    });
}

PhoneModel playPhone(Subject subject, const StripLayout& strip, const HiddenBackButton::Options& back) {
    // Light and slippery, so that the penguin can shove a whole row.
    return {subject, animals({.back = back, .shoved = shovedPicture(28, 1, 0.3)}), strip};
}

}  // namespace plinkadoo
