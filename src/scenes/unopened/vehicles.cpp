/*
 * Four vehicle shows that share one course. Each vehicle waits beside the screen at its home;
 * start() brings it to the front with its sounds, and step() moves it 2 units and returns false.
 * On the frame that takes it past the far side, step() tidies up, sends it home and returns true.
 * A Figure moves a vehicle's pictures together, and flipbooks or sprites animate the moving parts.
 */
#include "scenes/unopened/vehicles.h"

#include "data/sprite_data.h"
#include "phone/channels.h"

namespace plinkadoo {
namespace {

/// A frame, for all four.
constexpr double speed = 2;

constexpr Vec bulldozerHome{-127, 53};
constexpr double bulldozerYAtNight = 437;
constexpr Vec mixerHome{-100, 54};
constexpr Vec truckHome{440, 46};
constexpr Vec jackhammerHome{380, 45};

constexpr Scale mirrored(double scale) {
    return {-scale, scale};
}

Flipbook addTyres(Stage stage, const Pose& pose) {
    return {stage, {"mixtires1.png", {145, 26}}, {"mixtires2.png", {145, 26}}, pose};
}

SpriteSet tracks() {
    return SpriteSet{}
        .addFrames({"bulldozertiresmini.png", bulldozertiresmini::getSpriteSheetData()}, {1, 2})
        .addSequence("drive", {1, 2, 500ms});
}

SpriteSet hammer() {
    return SpriteSet{}
        .addFrames({"jacks.png", jacks::getSpriteSheetData()}, {1, 4, 1})
        .addSequence("lift", {1, 3, 1ms});
}

}  // namespace

Flipbook::Flipbook(Stage stage, const Picture& first, const Picture& second, Pose pose)
    : first(stage.addImage(first, pose)), second(stage.addImage(second, pose)) {
    // The parameters hide the members of the same name, so this-> is needed here.
    this->first.visible = this->second.visible = false;
}

void Flipbook::show(int frame, int framesEach) {
    // With 20 frames each, frames 1 to 20 show the first picture and 21 to 40 the second.
    // framesEach must not be 0.
    first.visible = (frame - 1) / framesEach % 2 == 0;
    second.visible = !first.visible;
}

BulldozerPush::BulldozerPush(Stage stage, const VehicleOptions& options)
    : stage_(stage),
      options_(options),
      chime_(stage.loadSound("chime.wav")),
      whistle_(stage.loadSound("whistle.wav")),
      body_(stage.addImage({"bulldozermini@2x.png", {135, 120}}, {.position = bulldozerHome, .scale = mirrored(0.7)})),
      tyres_(
          stage.screen.root.add<Sprite>({.position = bulldozerHome + Vec{-33, 34}, .scale = mirrored(0.7)}, tracks())),
      eye_(stage.addImage({"eye1.png", {58, 60}}, {.position = bulldozerHome + Vec{-3, -23}, .scale = mirrored(0.3)})),
      bulldozer_(body_, {&body_, &tyres_, &eye_}) {
    const Polygon squareShape{{-46, -10}, {40, -10}, {40, 42}, {-45, 42}};
    // The two shapes share the edge at y -10 and together form the body's stepped outline.
    const Polygon roofShape{{-35, -40}, {0, -40}, {0, -10}, {-35, -10}};
    const Polygon squareShape2{{-6, -20}, {90, -27}, {105, 8}, {-6, 8}};
    Physics& physics = stage.physics();
    physics.addBody(body_, {.density = 5, .friction = 0, .shapes = {squareShape, roofShape}});
    physics.addBody(tyres_, {.motion = Motion::fixed, .density = 5, .friction = 0, .shapes = {squareShape2}});
    physics.weld(body_, tyres_, {40, 88});
    // Picks the sequence that startSweep() plays without naming it.
    tyres_.prepare("drive");
}

// The chime sounds only if loosenStrip() returns true; the sweep follows either way. startSweep()
// can also be called alone, which does not loosen the strip first.
void BulldozerPush::start() {
    if (stage_.loosenStrip(options_.shoved)) {
        if (options_.cutIn) stage_.audio().stop(channel::voice);
        chime_.play(channel::voice);
    }
    startSweep();
}

void BulldozerPush::startSweep() {
    tyres_.play();
    stage_.screen.scope.after(1500ms, [this] {
        if (options_.cutIn) stage_.audio().stopAll();
        whistle_.play(options_.cutIn ? channel::remark : anyChannel);
    });
    bulldozer_.toFront();
}

bool BulldozerPush::step() {
    bulldozer_.moveBy({speed, 0});
    // From -127 the body passes 389 and ends at 391, after 259 frames. The strip is cleared only
    // then, when the shove is over.
    if (bulldozer_.x() < 390) return false;

    stage_.strip.clear();
    bulldozer_.goHome();
    return true;
}

void BulldozerPush::descend() {
    // A relative move of 384 down; calling it twice would move the bulldozer twice.
    bulldozer_.moveBy({0, bulldozerYAtNight - bulldozerHome.y});
}

// The Figure holds both pictures of each flipbook, so the hidden one travels along and is in place
// when its turn comes.
MixerDance::MixerDance(Stage stage, bool cutIn)
    : stage_(stage),
      cutIn_(cutIn),
      music_(stage.loadMusic("disco.wav")),
      body_(stage.addImage({"mixerdrive.png", {163, 70}}, {.position = mixerHome})),
      drum_(stage, {"mixlines1.png", {109, 63}}, {"mixlines2.png", {113, 60}},
            {.position = mixerHome + Vec{-36, -7}, .scale = mirrored(0.84)}),
      tyres_(addTyres(stage, {.position = mixerHome + Vec{-2, 32}, .scale = mirrored(1)})),
      mixer_(body_, {&body_, &drum_.first, &drum_.second, &tyres_.first, &tyres_.second}),
      dance_(stage) {}

void MixerDance::start() {
    if (cutIn_) stage_.audio().stop(channel::voice);
    music_.play({.channel = channel::voice, .loop = true});
    mixer_.toFront();
    frame_ = 0;
}

bool MixerDance::step() {
    mixer_.moveBy({speed, 0});
    dance_.step();
    // Advances the counter that the tyres read on the next line, so this order matters. The run
    // from -100 to 450 takes 275 frames.
    drum_.show(++frame_, 20);
    tyres_.show(frame_, 10);
    if (mixer_.x() < 450) return false;

    stage_.audio().stopAll();
    dance_.end();
    mixer_.goHome();
    return true;
}

DumpTruckPass::DumpTruckPass(Stage stage, bool cutIn)
    : stage_(stage),
      cutIn_(cutIn),
      horn_(stage.loadSound("doublehorn.wav")),
      motor_(stage.loadSound("bulldozer.wav")),
      chime_(stage.loadSound("chime.wav")),
      body_(stage.addImage({"highwaydumpr.png", {388, 158}}, {.position = truckHome, .scale = 0.5})),
      tyres_(addTyres(stage, {.position = truckHome + Vec{2, 38}, .scale = 1.2})),
      truck_(body_, {&body_, &tyres_.first, &tyres_.second}) {}

void DumpTruckPass::start() {
    if (cutIn_) stage_.audio().stop(channel::voice);
    horn_.play(channel::remark);
    motor_.play({.channel = channel::motor, .loop = true});
    truck_.toFront();
    frame_ = 0;
}

bool DumpTruckPass::step() {
    stage_.strip.removeAt(truck_.x());
    // These exact matches work because the truck starts at 440 and moves by 2, so it lands on 200
    // after 120 moves and on 0 after 220. An odd home would skip both sounds.
    if (truck_.x() == 200) chime_.play(channel::remark);
    if (truck_.x() == 0) horn_.play(channel::remark);
    truck_.moveBy({-speed, 0});
    tyres_.show(++frame_, 10);
    if (truck_.x() > -140) return false;

    stage_.audio().stopAll();
    truck_.goHome();
    return true;
}

JackhammerShake::JackhammerShake(Stage stage, bool cutIn)
    : stage_(stage),
      cutIn_(cutIn),
      music_(stage.loadMusic("jackmusic.wav")),
      hammer_(stage.screen.root.add<Sprite>({.position = jackhammerHome + Vec{-1, 4}, .scale = 0.5}, hammer())),
      body_(stage.addImage({"jackhammerbodysm.png", {140, 120}}, {.position = jackhammerHome, .scale = 0.5})),
      jackhammer_(body_, {&hammer_, &body_}) {
    hammer_.prepare("lift");
}

void JackhammerShake::start() {
    if (cutIn_) stage_.audio().stopAll();
    music_.play(channel::remark);
    jackhammer_.toFront();
    hammer_.play();
}

bool JackhammerShake::step() {
    jackhammer_.moveBy({-speed, 0});
    // The show has an even number of frames, so the keypad ends where it began.
    keypadDown_ = !keypadDown_;
    stage_.keypad.moveBy({0, keypadDown_ ? 4.0 : -4.0});
    // From 380 the run takes 226 frames and ends at -72. An odd count would leave the keypad 4
    // units low.
    if (jackhammer_.x() > -71) return false;

    stage_.audio().stopAll();
    jackhammer_.goHome();
    hammer_.pause();
    return true;
}

}  // namespace plinkadoo
