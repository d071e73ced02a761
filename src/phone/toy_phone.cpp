/*
 * Puts a phone together from its model, then advances its particles and its lane every frame. The
 * names are sounds loaded beside the items at the same indexes, so the two have to be replaced
 * together.
 */
#include "phone/toy_phone.h"

#include "phone/channels.h"

namespace plinkadoo {
namespace {

Random& freshlySeeded(Engine& engine) {
    engine.seedFromClock();
    return engine.random;
}

}  // namespace

// Members are built in the order of their declaration, which matters here: the keypad needs the
// items, and the lane's stage holds references to the keypad and the strip.
ToyPhone::ToyPhone(Screen& screen, const PhoneModel& model, Keypad::Actions actions)
    : screen_(screen),
      subject_(model.subject),
      items_(subject_(freshlySeeded(screen.engine))),
      picture_(screen.root.addImage({"phoneback2.png", {360, model.height}},
                                    {.position = {-20, 0}, .anchor = anchors::topLeft})),
      keypad_(screen, items_, model.theme.keypad, std::move(actions)),
      strip_(screen.root, model.strip),
      lane_(model.theme.buildLane({screen, keypad_, strip_})) {
    loadNames();
    screen.scope.everyFrame([this] {
        screen_.scope.particles().advance();
        lane_->step();
    });
}

void ToyPhone::sayPressed(int index) const {
    screen_.engine.audio.stop(channel::voice);
    nameOf(index).play(channel::voice);
}

void ToyPhone::redrawItems() {
    // The old sounds are released first, since loadNames overwrites the only handles to them that
    // are kept here.
    for (const Sound& name : names_) screen_.scope.release(name);
    items_ = subject_(screen_.engine.random);
    keypad_.replaceItems(items_);
    loadNames();
}

void ToyPhone::fadeTo(double alpha) {
    picture_.fadeTo(alpha, phoneFade);
    keypad_.fadeTo(alpha, phoneFade);
}

void ToyPhone::loadNames() {
    for (int i = 0; i < itemCount; ++i) names_[i] = screen_.scope.loadSound(items_[i].sound);
}

}  // namespace plinkadoo
