/*
 * Performs the four animals' shows, each begun by start and advanced by step, which returns true
 * on the call that finishes it. That last call also puts the animal back at its home, so the same
 * object can perform again. The seal, the shark and the turtle move by set amounts as a Figure,
 * while the penguin is a physics body with a set velocity. The shark and the turtle fade the water
 * picture in and out.
 */
#include "phone/animals.h"

#include "phone/channels.h"
#include "phone/lane.h"

namespace plinkadoo {
namespace {

constexpr Vec penguinHome{400, 82};
constexpr Vec penguinHomeAtNight{400, 461};
constexpr Vec sealHome{-100, 79};
constexpr Vec sharkHome{440, 53};
constexpr Vec turtleHome{-100, 55};

Objects addTurtleFeet(Stage stage) {
    Objects feet;
    for (const Vec offset : {Vec{-18.5, 10}, {-15.5, 10}, {15, 6.5}, {13, 6.5}}) {
        feet.push_back(
            &stage.addImage({"sturtlefoot20.png", {39, 43}}, {.position = turtleHome + offset, .rotation = -7}));
    }
    return feet;
}

// Takes the list by value, so the turtle's feet_ keeps the feet alone and step can turn them
// without turning the body.
Objects with(Objects objects, DisplayObject& last) {
    objects.push_back(&last);
    return objects;
}

}  // namespace

PenguinPush::PenguinPush(Stage stage, BodyOptions shoved)
    : stage_(stage),
      shoved_(std::move(shoved)),
      chime_(stage.loadSound("chime.wav")),
      shot_(stage.loadSound("penguinshot.wav")),
      penguin_(stage.addImage({"shootpen.png", {84, 33}}, {.position = penguinHome})) {
    stage.physics().addBody(penguin_, {.density = 20, .friction = 0});
}

void PenguinPush::start() {
    if (stage_.loosenStrip(shoved_)) chime_.play();
    startSweep();
}

void PenguinPush::startSweep() {
    shot_.play();
    penguin_.toFront();
    stage_.physics().setVelocity(penguin_, {-320, 0});
    lastX_ = penguin_.position.x;
}

bool PenguinPush::step() {
    // Physics alone could let it stall in a heap, and the child would wait for ever.
    constexpr double leastStep = 3;
    // Each call leaves the penguin at least 3 further left than the last, even if physics held it
    // or pushed it back. From 400 it thus passes -100 within 167 steps.
    lastX_ = penguin_.position.x = std::min(penguin_.position.x, lastX_ - leastStep);
    if (lastX_ > -100) return false;

    stage_.physics().setVelocity(penguin_, {});
    penguin_.position = penguinHome;
    penguin_.rotation = 0;
    stage_.strip.clear();
    return true;
}

void PenguinPush::descend() {
    penguin_.position = penguinHomeAtNight;
}

SealDance::SealDance(Stage stage)
    : stage_(stage),
      music_(stage.loadMusic("disco.wav")),
      body_(stage.addImage({"sealbod20.png", {80, 52}}, {.position = sealHome})),
      head_(stage.addImage({"sealhead20.png", {78, 36}}, {.position = sealHome + Vec{12, -23}, .rotation = 3})),
      seal_(body_, {&body_, &head_}),
      dance_(stage) {}

void SealDance::start() {
    music_.play({.loop = true});
    seal_.toFront();
}

bool SealDance::step() {
    seal_.moveBy({2, 0});
    head_.rotation += 0.5 * dance_.step();
    // At 2 a step from -100, this is reached after 275 steps.
    if (seal_.x() < 450) return false;

    stage_.audio().stopAll();
    dance_.end();
    // Restores rotations as well as positions, so the head's nodding does not carry over into the
    // next show.
    seal_.goHome();
    return true;
}

SharkSwim::SharkSwim(Stage stage, Image& water)
    : stage_(stage),
      water_(water),
      music_(stage.loadMusic("organ.mp3")),
      bite_(stage.loadSound("nomnom.wav")),
      body_(stage.addImage({"shark1ab.png", {199, 93}}, {.position = sharkHome})),
      pupil_(stage.addImage({"spupil.png", {7, 7}}, {.position = sharkHome + Vec{-57, -3}})),
      shark_(body_, {&body_, &pupil_}) {}

void SharkSwim::start() {
    music_.play();
    water_.fadeTo(1, phoneFade);
    shark_.toFront();
    frame_ = 0;
}

bool SharkSwim::step() {
    constexpr double centreToMouth = 40;
    // A picture goes when the shark's centre reaches it. The bite sounds from the moment the
    // mouth, 40 further left, gets there, which at 1 a step is 40 steps earlier.
    stage_.strip.removeAt(shark_.x());
    if (stage_.strip.hasPictureAt(shark_.x() - centreToMouth)) bite_.play(channel::remark);

    shark_.moveBy({-1, 0});
    // moveBy has just reset both parts, so these nudges do not add up: for beats 2 to 21 of every
    // 40 the body sits 0.2 lower and the pupil 0.5 lower.
    if (const int beat = ++frame_ % 40; beat >= 2 && beat < 22) {
        body_.position.y += 0.2;
        pupil_.position.y += 0.5;
    }
    if (shark_.x() > -140) return false;

    water_.fadeTo(0, phoneFade);
    stage_.audio().stopAll();
    shark_.goHome();
    return true;
}

TurtleWalk::TurtleWalk(Stage stage, Image& water, Bubbles& bubbles)
    : stage_(stage),
      water_(water),
      bubbles_(bubbles),
      music_(stage.loadMusic("turtlesong2.mp3")),
      feet_(addTurtleFeet(stage)),
      body_(stage.addImage({"sturtlebody20.png", {86, 33}}, {.position = turtleHome, .rotation = -4})),
      turtle_(body_, with(feet_, body_)) {}

void TurtleWalk::start() {
    music_.play();
    water_.fadeTo(1, phoneFade);
    turtle_.toFront();
    stroke_.restart();
}

bool TurtleWalk::step() {
    // The bobbing goes through moveBy, so it adds up over the walk until goHome clears it.
    turtle_.moveBy({0.85, -0.1 * bob_.step()});
    const double turn = -0.7 * stroke_.step();
    for (DisplayObject* foot : feet_) foot->rotation += turn;
    if (turtle_.x() < 380) return false;

    stage_.audio().stopAll();
    water_.fadeTo(0, phoneFade);
    turtle_.goHome();
    bubbles_.stop();
    return true;
}

}  // namespace plinkadoo
