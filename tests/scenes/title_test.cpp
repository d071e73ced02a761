/*
 * Plays through the title scene by touch: its menus, the differences between stores, the star bar
 * and the places that must be held down. Each test starts a player in the title, touches named
 * pictures or fixed points, and then looks at the scene, the visible objects and the recorded
 * events. Tests that need stored values share a temporary documents folder with the player, which
 * must be filled before the player is made.
 */
#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec info{235, 180};
constexpr Vec noticePicture{240, 400};
constexpr Vec noticeCross{20, 352};

// One player makes all twelve trips, so each also shows that the title still works after a return.
// The scene name is the two parts joined: "play" and "num11" give "playnum11".
TEST(Title, EachSubjectOpensItsLessonOrItsFreePlay) {
    const std::map<std::string, std::string> subjects{{"letstext.png", "lets"},     {"lletstext.png", "llets"},
                                                      {"numstext.png", "num"},      {"numstext11.png", "num11"},
                                                      {"shapestext.png", "shapes"}, {"colorstext.png", "colors"}};
    const auto child = Player::in("title");
    for (const auto& [button, activity] : {std::pair{"phonetext.png", "play"}, {"learntext.png", "learn"}}) {
        for (const auto& [label, subject] : subjects) {
            // Going into a list and back first means that the button is chosen from a menu that
            // has already been left and restored.
            child->choose("learntext.png");
            child->choose("backtext.png");
            child->choose(button);
            EXPECT_FALSE(child->sees(button));
            child->choose(label);
            EXPECT_EQ(child->scene(), activity + subject);
            child->wait(1s);
            child->back();
            // The title has to be back before the next round chooses from it.
            child->wait(1300ms);
        }
    }
}

TEST(Title, EachStoreHasItsOwnButtonsAndNotices) {
    for (const auto& [name, store] : storesByName) {
        SCOPED_TRACE(name);
        const auto child = Player::in("title", {.store = store});
        // The button stands at 160, 230 for apple, at 160, 180 for other and at 85, 180 for the
        // remaining stores.
        const Vec extras = store == Store::apple ? Vec{160, 230} : Vec{store == Store::other ? 160.0 : 85.0, 180};
        EXPECT_EQ(child->see("extrastext.png").centre, extras);
        EXPECT_EQ(child->sees("recordtext.png"), store == Store::apple);
        EXPECT_EQ(child->sees("infotext.png"), store != Store::other);

        const bool notices = store != Store::other && store != Store::nook;
        const StoreLinks links = buildSettings(store).links;
        EXPECT_EQ(child->sees("tryme6.png"), notices);
        child->down(noticePicture);
        // Far longer than the hold needs, so a store without notices has had every chance to open
        // something.
        child->frames(300);
        EXPECT_EQ(child->events("url"), notices ? Names{name == "google" ? links.puzzleApp : links.moreApps} : Names{});
    }
}

TEST(Title, TheAppleBuildOpensBothRecorders) {
    for (const auto& [label, scene] :
         {std::pair{"recmesstext.png", "recorder"}, {"recpostext.png", "positiverecorder"}}) {
        const auto parent = Player::in("title", {.store = Store::apple});
        parent->choose("recordtext.png");
        parent->choose(label);
        EXPECT_EQ(parent->scene(), scene);
    }
}

TEST(Title, TheStarBarFillsByTensAndOpensTheFireworksAtAHundred) {
    // Only full tens light a segment, so 95 stars give 9. Counts below zero and above a hundred
    // stop at 0 and 10 segments.
    for (const auto& [stars, segments] : {std::pair{-5, 0}, {10, 1}, {95, 9}, {100, 10}, {250, 10}}) {
        SCOPED_TRACE(stars);
        const TemporaryFolder folder;
        put(folder.path() / "settings.json", R"({"starcount": )" + std::to_string(stars) + "}");
        const auto child = Player::in("title", {.documents = folder.path()});
        child->choose("extrastext.png");
        const auto lit = [](const ObjectInfo& rect) { return rect.fill.green == 1 && rect.alpha == 1; };
        EXPECT_EQ(std::ranges::count_if(child->all(""), lit), segments);
        EXPECT_EQ(child->see("fireworkstext.png").alpha, segments == 10 ? 1 : 0.5);

        // Tried on the dimmed button too, which must neither sound nor change the scene.
        child->choose("fireworkstext.png");
        EXPECT_EQ(child->hasHeard("button.wav"), segments == 10);
        EXPECT_EQ(child->scene(), segments == 10 ? "fireworks" : "title");
    }
}

TEST(HoldGates, TheParentsAreaOpensOnTheHundredAndFirstFrame) {
    const auto parent = Player::in("title");
    parent->down(info);
    // The count starts with the finger already down, and the finger stays down while the scene
    // changes. It is lifted in the new scene before the back button is tried.
    EXPECT_EQ(parent->framesUntil([&] { return parent->scene() == "credits2"; }), 101);
    EXPECT_EQ(parent->engine().box("settings").count("puzzleplace"), 80);

    parent->wait(1s);
    parent->up(info);
    parent->choose("backtext.png");
    EXPECT_EQ(parent->scene(), "title");
}

TEST(HoldGates, NoneFiresWithoutAFingerThatHasStayedOnIt) {
    constexpr Vec away{160, 20};
    for (const Vec gate : {info, noticePicture, noticeCross}) {
        const auto child = Player::in("title");
        // The last ending slides off and returns without lifting, which must not resume the hold.
        // All five run on one player, so a count left over from one would show up in the next.
        const std::vector<std::pair<Phase, Vec>> endings[] = {{{Phase::ended, gate}},
                                                              {{Phase::ended, away}},
                                                              {{Phase::cancelled, gate}},
                                                              {{Phase::cancelled, away}},
                                                              {{Phase::moved, away}, {Phase::moved, gate}}};
        for (const auto& ending : endings) {
            child->down(gate);
            // One frame short of the 101 that open the parents' area. The 200 frames after the
            // ending would complete the hold if it were still running.
            child->frames(100);
            for (const auto& [phase, point] : ending) child->engine().touch(phase, point);
            child->frames(200);
            EXPECT_FALSE(child->sees("Hold for 3 seconds") || child->sees("Hold X to remove notices"));
        }
        EXPECT_EQ(child->scene(), "title");
        EXPECT_THAT(child->events("url"), IsEmpty());
        EXPECT_TRUE(child->sees("tryme6.png"));
    }
}

TEST(HoldGates, TheCrossRemovesTheNoticesForGood) {
    const TemporaryFolder folder;
    const auto parent = Player::in("title", {.documents = folder.path()});
    parent->down(noticeCross);
    parent->frames(101);
    parent->up(noticeCross);
    // Once the notices are gone, a touch where their picture stood must bring up nothing.
    parent->down(noticePicture);
    parent->wait(600ms);
    parent->up(noticePicture);
    EXPECT_FALSE(parent->sees("cancelbutton.png") || parent->sees("puz1.png"));
    // A new player on the same folder knows of the removal only through what the first one stored.
    EXPECT_FALSE(Player::in("title", {.documents = folder.path()})->sees("tryme6.png"));
}

TEST(Title, TheBearWavesEveryFortyNineFrames) {
    Player child{{.scene = "title"}};
    std::vector<long> tenths;
    // These steps stop at frames 24, 48, 49 and 50. The arm turns 0.6 a frame, up to 14.4 and back
    // to 0, rests for one frame and starts again, which makes the period 49.
    for (const int frames : {24, 24, 1, 1}) {
        child.frames(frames);
        // Rounded to whole tenths so that the comparison does not depend on floating-point error.
        tenths.push_back(std::lround(child.see("beararm.png").rotation * 10));
    }
    EXPECT_THAT(tenths, ElementsAre(144, 0, 0, 6));
}

}  // namespace
}  // namespace plinkadoo
