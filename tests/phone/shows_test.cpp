/*
 * Plays the shows that single keys start, as a child would, through Player, and checks their
 * length, their sounds and their effect on the strip of tapped items. The table of shows feeds
 * three tests that run for every entry; the later tests look into single effects. Lengths are
 * found by watching a figure: it leaves its place when the show starts, and the show counts as
 * over when it is back.
 */
#include <set>

#include "phone/subjects.h"
#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::unique_ptr<Player> withRowOf(int count, const std::string& scene) {
    auto child = Player::in(scene);
    for (int item = 1; item <= count; ++item) child->tap(keys::item(item));
    return child;
}

/// Where everything stands and how it looks, whatever the drawing order.
std::multiset<std::string> poses(Player& child) {
    // A multiset, so that a doubled object shows as well as a lost one.
    std::multiset<std::string> all;
    for (const ObjectInfo& object : child.simulator().objects()) {
        if (object.name == "bubble.png") continue;
        // Rounded to a tenth of a unit and a whole degree, so that tiny errors in a return home do
        // not count.
        all.insert(testing::PrintToString(std::tuple{object.name, std::lround(object.centre.x * 10),
                                                     std::lround(object.centre.y * 10), std::lround(object.rotation),
                                                     object.alpha, object.visible, object.fill.green}));
    }
    return all;
}

struct Show {
    const char* name;
    const char* scene;
    Vec key;
    const char* figure;
    // 0 leaves the length open, below 60 frames.
    int frames;
    bool clearsStrip;
    std::vector<Heard> sounds;
};

const Show shows[] = {
    {"Penguin", "playnum", keys::penguin, "shootpen.png", 0, true, {{0, "chime.wav", 0}, {0, "penguinshot.wav", 0}}},
    {"Seal", "playnum", keys::seal, "sealbod20.png", 275, false, {{0, "disco.wav", 0}}},
    {"Shark", "playnum", keys::shark, "shark1ab.png", 580, true, {{0, "organ.mp3", 0}, {241, "nomnom.wav", 3}}},
    {"Turtle", "playnum", keys::turtle, "sturtlebody20.png", 565, false, {{0, "turtlesong2.mp3", 0}}},
    {"Bulldozer", "phoneb", keys::bulldozer, "eye1.png", 259, true, {{0, "chime.wav", 2}, {45, "whistle.wav", 3}}},
    {"Mixer", "phoneb", keys::mixer, "mixerdrive.png", 275, false, {{0, "disco.wav", 2}}},
    {"DumpTruck",
     "phoneb",
     keys::dumpTruck,
     "highwaydumpr.png",
     290,
     true,
     {{0, "doublehorn.wav", 3}, {0, "bulldozer.wav", 4}, {121, "chime.wav", 3}, {221, "doublehorn.wav", 3}}},
    {"Jackhammer", "phoneb", keys::jackhammer, "jackhammerbodysm.png", 226, false, {{0, "jackmusic.wav", 3}}},
};

class Shows : public testing::TestWithParam<Show> {
protected:
    static bool isHome(Player& child, double homeX) {
        return std::abs(child.see(GetParam().figure).centre.x - homeX) < 0.01;
    }
    static int framesUntilHome(Player& child, double homeX) {
        // The figure still stands at home right after the tap, so one frame must pass before its
        // return can be watched for; the 1 adds that frame to the result.
        child.frames(1);
        return 1 + child.framesUntil([&] { return isHome(child, homeX); });
    }
};

// GoogleTest accepts only letters, digits and underscores in these names, so a show's name holds
// no space.
INSTANTIATE_TEST_SUITE_P(All, Shows, testing::ValuesIn(shows), [](const auto& test) { return test.param.name; });

TEST_P(Shows, RunTheirLengthWithTheirSoundsAndActOnTheStrip) {
    const Show& show = GetParam();
    const auto child = withRowOf(1, show.scene);
    const double homeX = child->see(show.figure).centre.x;
    child->tap(show.key);
    const int frames = framesUntilHome(*child, homeX);

    EXPECT_THAT(frames, show.frames > 0 ? testing::Matcher<int>{show.frames} : testing::Lt(60));
    EXPECT_EQ(child->listen(), show.sounds);
    EXPECT_EQ(child->strip().empty(), show.clearsStrip);
    child->tap(keys::item(2));
    // Pictures are 36 apart and centred on 160: the new one stands alone after a clearing show,
    // else the two are at 142 and 178.
    EXPECT_EQ(child->stripPlaces(), show.clearsStrip ? std::vector{160.0} : (std::vector{142.0, 178.0}));
}

TEST_P(Shows, PutEverythingBackEvenTheSecondTime) {
    const auto child = Player::in(GetParam().scene);
    const auto before = poses(*child);
    for (int run = 0; run < 2; ++run) {
        child->tap(GetParam().key);
        // Twenty-one seconds are 630 frames, more than the 580 of the longest show.
        child->wait(21s);
        EXPECT_EQ(poses(*child), before);
        EXPECT_EQ(child->engine().stats().playing, 0);
    }
}

TEST_P(Shows, KeepEveryKeyDeadEvenAfterACancelledTouchAndEndWithTheKeypadLive) {
    const auto child = Player::in(GetParam().scene);
    const double homeX = child->see(GetParam().figure).centre.x;
    // This call's unlock falls into the longer shows.
    child->tapCancelled(keys::phone);
    child->tapCancelled(GetParam().key);
    // Steps a frame before the first look, while the figure is still at home, then tries the keys
    // on each frame until it returns.
    for (child->frames(1); !isHome(*child, homeX); child->frames(1)) {
        for (const Vec key : {keys::item(1), keys::phone, keys::shark, keys::seal}) {
            child->tap(key);
            ASSERT_THAT(child->listen(), IsEmpty());
        }
    }
    child->tap(keys::item(1));
    EXPECT_THAT(child->listen(), Contains(heard(0ms, "one.wav", 2)));
}

TEST(Pushers, ShoveAFullRowOffTheScreenBeforeItIsCleared) {
    const struct {
        const char* scene;
        int frames;
    } pushes[] = {{"playnum11", 47}, {"playnum", 47}, {"phoneb", 258}};
    for (const auto& [scene, frames] : pushes) {
        const auto child = withRowOf(10, scene);
        // The same place on the keypad starts a pushing show in all three scenes.
        child->tap(keys::penguin);
        child->frames(frames);
        // The bodies still exist, so the strip is empty because the row was shoved out of view and
        // not because it was removed.
        EXPECT_GT(child->engine().stats().bodies, 8) << scene;
        EXPECT_THAT(child->strip(), IsEmpty()) << scene;
    }
}

TEST(Dance, SwapsTheRowAndTheColoursEveryTwentyFramesAndCarriesItsSwayOver) {
    const auto child = withRowOf(3, "playshapes");
    const auto keyPicture = [&] { return child->all("oval.png").front(); };
    const auto firstKeyIsTeal = [&] { return child->all("").front().fill.red == 0; };
    child->tap(keys::seal);
    child->frames(7);
    // Six degrees a frame: 42 after seven, then 84 back in the next fourteen.
    EXPECT_EQ(keyPicture().rotation, 42);
    EXPECT_THAT(child->strip(), ElementsAre("triangle.png", "circle.png", "square.png"));
    EXPECT_TRUE(firstKeyIsTeal());
    child->frames(14);
    EXPECT_EQ(keyPicture().rotation, -42);
    EXPECT_THAT(child->strip(), ElementsAre("circle.png", "square.png", "triangle.png"));
    EXPECT_FALSE(firstKeyIsTeal());

    child->wait(10s);
    child->tap(keys::seal);
    child->frames(16);
    // By the steps of the first dance this would be 42 - 9 * 6 = -12; the second took over the
    // sway's state instead.
    EXPECT_EQ(keyPicture().rotation, -72);
}

TEST(Bubbles, ComeTwentyAWalkFromTheReleaseAndPopIntoASplatUnderTheKeyPictures) {
    const auto child = Player::in("playshapes");
    child->down(keys::turtle);
    // Holding the key does not start the walk; the release does.
    child->frames(60);
    EXPECT_FALSE(child->sees("bubble.png"));
    child->up(keys::turtle);
    child->frames(400);
    ASSERT_EQ(child->all("bubble.png").size(), 20);

    const Vec bubble = child->see("bubble.png").centre;
    child->tap(bubble);
    EXPECT_THAT(child->listen(), ElementsAre(heard(0ms, "pop.wav")));
    // The popped bubble is hidden at first, not removed.
    EXPECT_FALSE(child->see("bubble.png").visible);
    EXPECT_EQ(child->see("E3").centre, bubble);
    EXPECT_EQ(child->engine().stats().particles, 6);

    Names order;
    for (const ObjectInfo& object : child->simulator().objects()) {
        if (object.name == "water.png" || object.name == "E3" || object.name == "oval.png")
            order.push_back(object.name);
    }
    EXPECT_THAT(order, ElementsAre("water.png", "E3", "oval.png"));
    child->wait(4s);
    EXPECT_FALSE(child->sees("bubble.png"));
}

TEST(LetterSets, HoldTenDifferentLettersAndAnyLetterCanStandOnTheLastKey) {
    // The fixed seed makes every run draw the same 500 sets.
    Random random{1};
    std::set<std::string> onLastKey;
    for (int draw = 0; draw < 500; ++draw) {
        const Items items = subjects::lowerCase(random);
        std::set<std::string> letters;
        for (const Item& item : items) {
            letters.insert(item.sound);
            ASSERT_EQ(item.onKey.file, "l" + item.sound.substr(0, 1) + ".png");
        }
        // A set drops doubles, so ten entries mean ten different letters.
        ASSERT_EQ(letters.size(), 10);
        onLastKey.insert(items.back().sound);
    }
    EXPECT_EQ(onLastKey.size(), 26);
}

}  // namespace
}  // namespace plinkadoo
