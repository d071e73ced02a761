/*
 * Builds a phone lane with a black strip, a layer of water, bubbles and a show for each corner
 * key. The constructor stacks the pictures and casts the shows, handing the water to the shark and
 * the turtle, and the bubbles to the turtle as well. A popped bubble fires a splat. Nightfall
 * fades out the strip and the phone top, and daybreak brings them back.
 */
#include "phone/animal_lane.h"

#include "effects/splat.h"
#include "phone/animals.h"

namespace plinkadoo {
namespace {

constexpr Pose fromLeftMargin{.position = {-40, 0}, .anchor = anchors::topLeft};
constexpr Bubbles::Flow risingFromBelow{.from = {30, 500}, .to = {300, 500}, .heading = {0, -1}};

class AnimalLane final : public Lane {
public:
    AnimalLane(Stage stage, const AnimalOptions& options)
        : Lane(stage, 660, {-200, 0, 660, 4}),
          scope_(stage.screen.scope),
          displayStrip_(stage.screen.root.addRect({380, 100}, {.fill = black}, fromLeftMargin)),
          water_(stage.addImage({"water.png", {420, 100}}, fromLeftMargin)),
          splat_(stage.screen),
          bubbles_(stage.screen, risingFromBelow, [this](Vec at) { splat_.fire(at); }),
          phoneTop_(
              stage.addImage({"droidtop.png", {360, 108}}, {.position = {-20, -106.5}, .anchor = anchors::topLeft})),
          back_(stage.screen, displayStrip_, options.back) {
        // The water is not added or removed for a show: the shark and the turtle fade its alpha to
        // 1 at their start and to 0 at their end.
        water_.alpha = 0;
        // The key pictures stay readable above the splats, and the lines show above the water.
        stage.keypad.raisePictures();
        raiseAll(lines());
        cast<PenguinPush>(Corner::lowerRight, stage, options.shoved);
        cast<SealDance>(Corner::lowerLeft, stage);
        cast<SharkSwim>(Corner::upperRight, stage, water_);
        cast<TurtleWalk>(Corner::upperLeft, stage, water_, bubbles_);
        raiseTrim();
        // At night, with the strip gone, the lesson is too near its end to be left.
        stage.screen.listenforback([this] { return displayStrip_.alpha != 0; });
    }

    void step() override {
        bubbles_.step();
        Lane::step();
    }

    void cornerReleased(Corner corner) override {
        // TurtleWalk stops the bubbles again when its walk ends.
        if (corner == Corner::upperLeft) bubbles_.start();
    }

    void keypadLocked() override { bubbles_.harden(); }

    void raiseTrim() override {
        phoneTop_.toFront();
        back_.toFront();
    }

    void nightFalls() override {
        Lane::nightFalls();
        fadeAll({&displayStrip_, &phoneTop_}, 0, phoneFade);
        back_.setShown(false);
        // The fading strip still takes taps, and a child reaching for a star would light the button for the night.
        scope_.after(phoneFade, [this] { back_.setShown(false, 0ms); });
    }

    // The back button is not brought back here; it waits for a tap on the strip.
    void dayBreaks() override {
        Lane::dayBreaks();
        fadeAll({&displayStrip_, &phoneTop_}, 1, phoneFade);
    }

private:
    Scope& scope_;
    Rect& displayStrip_;
    Image& water_;
    Splat splat_;
    // Declared after splat_, so that the splat its callback fires outlives it.
    Bubbles bubbles_;
    Image& phoneTop_;
    HiddenBackButton back_;
};

}  // namespace

// Corner pictures follow the order of Corner, from the turtle at upper left to the penguin at
// lower right. The options are captured by value, because a defaulted argument is gone by the time
// buildLane runs.
Theme animals(const AnimalOptions& options) {
    return {.keypad = {.corners = {{{{"turtlebutton.png", {80, 40}}, 1},
                                    {{"sharkbutton.png", {80, 40}}, 1},
                                    {{"sealbutton.png", {80, 40}}, 1.3},
                                    {{"penguinbutton.png", {96, 48}}, 1.2}}}},
            .buildLane = [options](Stage stage) { return std::make_unique<AnimalLane>(stage, options); }};
}

}  // namespace plinkadoo
