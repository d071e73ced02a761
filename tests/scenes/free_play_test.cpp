/*
 * Plays the scenes that ask no questions, through a simulated child that taps keys and then looks
 * at the strip, the screen and the sounds heard. Times count from the child's last tap, which is
 * why a test taps first and listens afterwards. Object and engine counts show that neither long
 * play nor leaving lets anything pile up.
 */
#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FreePlay, AKeySaysItsItemAndAddsItToARowThatKeepsTheNewest) {
    // Places of a full row: six pictures stand 56 apart (20 to 300), seven stand 38 apart (46 to
    // 274).
    const std::vector<double> six{20, 76, 132, 188, 244, 300};
    const std::vector<double> seven{46, 84, 122, 160, 198, 236, 274};
    const struct {
        const char* scene;
        const char* onKey;
        const char* sound;
        const char* inStrip;
        std::vector<double> fullRow;
    } tenthKeys[] = {
        {"playcolors", "starshape.png", "grey.wav", "starshape.png", six},
        {"playshapes", "starshape.png", "star.wav", "starshape.png", six},
        {"playnum11", "20.png", "20.wav", "20.png", six},
        {"playnum", "10.png", "zero.wav", "0.png", seven},
        {"phoneb", "0.png", "zero.wav", "0.png", seven},
    };
    for (const auto& key : tenthKeys) {
        SCOPED_TRACE(key.scene);
        const auto child = Player::in(key.scene);
        EXPECT_EQ(child->see(key.onKey).centre, keys::item(10));
        // Ten items overfill a row of six or seven, so the tenth is expected at its end and the
        // oldest are gone.
        for (int item = 1; item <= 10; ++item) child->tap(keys::item(item));
        EXPECT_THAT(child->listen(), ElementsAre(heard(0ms, key.sound, 2)));
        EXPECT_EQ(child->stripPlaces(), key.fullRow);
        EXPECT_EQ(child->strip().back(), key.inStrip);
    }
}

TEST(FreePlay, ALetterKeySaysTheLetterThatItShows) {
    for (const auto& [scene, prefix] : {std::pair{"playlets", ""}, {"playllets", "l"}}) {
        const auto child = Player::in(scene);
        child->tap(keys::item(4));
        // The picture is worked out from the sound: a file that starts with b gives b.png, or
        // lb.png with the prefix l.
        const std::string picture = prefix + child->listen().at(0).file.substr(0, 1) + ".png";
        EXPECT_THAT(child->strip(), ElementsAre(picture));
        EXPECT_EQ(child->all(picture).front().centre, keys::item(4));
    }
}

TEST(FreePlay, TenThousandPressesLeaveNoMoreOnTheScreenThanSix) {
    const auto child = Player::in("playshapes");
    const std::size_t atFirst = child->simulator().objects().size();
    for (int press = 0; press < 10000; ++press) child->tap(keys::item(1));
    child->tap(keys::penguin);
    EXPECT_EQ(child->simulator().objects().size(), atFirst + 6);
    EXPECT_EQ(child->engine().stats().bodies, 3 + 6);
}

TEST(FreePlay, ACallRingsIsAnsweredAndKeepsTheKeypadLocked) {
    const TemporaryFolder folder;
    // Only slot 2 can be heard: slot 1 has a sound but no switch, 3 has no readable sound, 4 has
    // no file, and 5 is set to 1 rather than true.
    put(folder.path() / "rectogle.json", R"({"rec2": true, "rec3": true, "rec4": true, "rec5": 1})");
    for (const char* file : {"recording1.aif", "recording2.aif", "recording5.aif"}) putSound(folder.path() / file, 500);
    put(folder.path() / "recording3.aif", "not sound");
    const auto child = Player::in("playnum", {.documents = folder.path()});

    int answered = 0;
    for (int call = 0; call < 30; ++call) {
        child->tap(keys::phone);
        child->wait(5500ms);
        child->simulator().tap(keys::item(1));
        std::vector<Heard> sounds = child->listen(1ms);
        // Takes the answer out of the list, so that another recording, or a sound from the tap on
        // key 1, fails the assertion below.
        answered += static_cast<int>(std::erase(sounds, heard(Frames{1} + 4500ms, "recording2.aif", 2)));
        ASSERT_THAT(sounds, ElementsAre(heard(0ms, "ringing.wav", 3)));
    }
    // Three slots share 30 calls, so about 30 / 3 = 10 are answered; 3 to 17 pass.
    EXPECT_NEAR(answered, 10, 7) << "the two slots without a sound keep their places";
}

TEST(FreePlay, AKeyHeldPastItsRunLeavesTheKeypadLiveAndBlowsNoBubbles) {
    for (const Vec key : {keys::phone, keys::turtle}) {
        const auto child = Player::in("playnum");
        child->down(key);
        child->wait(20s);
        child->up(key);
        child->wait(3s);
        child->tap(keys::item(1));
        EXPECT_THAT(child->strip(), ElementsAre("1.png"));
        EXPECT_FALSE(child->sees("bubble.png"));
    }
}

TEST(FreePlay, ATapRaisesTheBackButtonOverTheRowAndLeavingEndsACall) {
    const auto child = Player::in("playshapes");
    child->tap(keys::item(1));
    child->tap(keys::phone);
    child->tap({160, 65});
    EXPECT_EQ(child->simulator().objects().back().name, "backtext.png");
    child->wait(600ms);
    child->choose("backtext.png");
    EXPECT_THAT(child->listen(10s), IsEmpty());
    // A fresh title is the yardstick: the row, the button and the call must all be gone.
    EXPECT_EQ(child->engine().stats(), Player::in("title")->engine().stats());
}

}  // namespace
}  // namespace plinkadoo
