/*
 * Starts the app from its splash and checks what it shows, asks and stores on the way to the
 * title, and then what the back key does. The launch tests share one documents folder per test, so
 * repeated launches act like one device whose files carry over. The rating file holds a small
 * state as text, which decides whether a launch asks for a rating. The back key tests skip the
 * splash and start in a scene.
 */
#include <sys/stat.h>

#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Launches on one documents folder.
class Launch : public testing::Test {
protected:
    /// Up to the hand-over to the title.
    std::unique_ptr<Player> launch(SimulatorOptions options = {}) {
        // Replaces any folder in the given options, so all launches of a test see the same files.
        options.documents = folder.path();
        auto player = std::make_unique<Player>(options);
        player->wait(4500ms);
        return player;
    }

    // Must be declared before the two paths, which are built from it in order of declaration.
    TemporaryFolder folder;
    std::filesystem::path rating = folder.path() / "rating.data";
    std::filesystem::path settings = folder.path() / "settings.json";
};

TEST_F(Launch, TheSplashFadesInBlinksTwiceAndGivesWayToTheTitle) {
    Player child{{}};
    child.wait(500ms);
    EXPECT_FALSE(child.sees("splashmouth.png"));
    child.wait(2200ms);
    EXPECT_EQ(child.see("splashmouth.png").alpha, 1);
    EXPECT_TRUE(child.sees("splasheyesclosed.png") && !child.sees("splasheyes.png"));
    // The back key must do nothing during the splash: no alert appears and the title still comes
    // on time.
    child.simulator().pressBack();

    // The 2700 ms already waited are 81 frames at 30 a second, so the title comes at frame 135, or
    // 4.5 seconds. launch() waits exactly that long.
    EXPECT_EQ(child.framesUntil([&] { return child.scene() == "title"; }) + 81, 135);
    EXPECT_THAT(child.listen(), ElementsAre(heard(2700ms, "splashblink.wav"), heard(3100ms, "splashblink.wav")));
    EXPECT_THAT(child.all("vertsplash.jpg"), IsEmpty());
    EXPECT_THAT(child.events("alert"), IsEmpty());
}

TEST_F(Launch, StoresOnlyTheDefaultsThatAreAbsent) {
    put(settings, R"({"starcount": 40})");
    launch();
    const Box stored{settings};
    EXPECT_EQ(stored.count("starcount"), 40);
    EXPECT_TRUE(stored.flag("adsactive4"));
    // With true as the fallback, a false answer can only come from a stored value.
    EXPECT_FALSE(stored.flag("soundcheck", true));
}

TEST_F(Launch, LeavesAloneWhatItCannotRead) {
    put(settings, R"({"starcount": 40})");
    put(rating, "1");
    {
        const Unreadable lockedSettings{settings};
        const Unreadable lockedRating{rating};
        // The stars read as 0 while the file is locked, and that 0 must not be written over the
        // 40.
        EXPECT_EQ(launch()->stars(), 0);
    }
    EXPECT_EQ(contentOf(settings), R"({"starcount": 40})");
    EXPECT_EQ(contentOf(rating), "1");
}

TEST_F(Launch, NeverWaitsForWhatStandsInTheDocumentsFolder) {
    put(folder.path() / "rectogle.json", R"({"rec1": true, "posrec1": true})");
    const Names pipes{"settings.json", "rating.data", "recording1.aif", "posrecording1.aif"};
    // Opening a pipe that has no other end can block for good, so a careless open would hang this
    // test. The pipes must also still be pipes afterwards, not replaced by files.
    for (const std::string& name : pipes) ASSERT_EQ(::mkfifo((folder.path() / name).c_str(), 0600), 0);
    launch();
    for (const char* scene : {"playcolors", "learnshapes"}) {
        const auto child = Player::in(scene, {.documents = folder.path()});
        child->wait(1s);
    }
    for (const std::string& name : pipes) EXPECT_TRUE(is_fifo(folder.path() / name)) << name;
}

TEST_F(Launch, OnlyTheAppleBuildChecksTheSoundAndOnlyOnce) {
    EXPECT_THAT(launch({.store = Store::apple})->events("alert"), ElementsAre("Sound Check"));
    EXPECT_THAT(launch({.store = Store::apple})->events("alert"), IsEmpty());
}

TEST_F(Launch, AsksForARatingAtTheThirdLaunchUntilAnswered) {
    // The first launch finds no file and writes "1", the second writes "2", and the third would
    // ask.
    for (const char* state : {"1", "2"}) {
        EXPECT_THAT(launch()->events("alert"), IsEmpty());
        EXPECT_EQ(contentOf(rating), state);
    }
    // Closing the alert without a button leaves "2", so the question returns at the next launch.
    // Button 1 also opens the store's page, and buttons 2 and 3 only store a state.
    const struct {
        std::size_t button;
        const char* state;
        Names opened;
    } answers[] = {{0, "2"}, {1, "10", {buildSettings(Store::google).links.rate}}, {2, "0"}, {3, "10"}};
    for (const auto& answer : answers) {
        put(rating, "2");
        const auto parent = launch();
        EXPECT_THAT(parent->events("alert"), ElementsAre("Enjoying Plinkadoo?"));
        parent->engine().alerts.answer(answer.button);
        EXPECT_EQ(contentOf(rating), answer.state);
        EXPECT_EQ(parent->events("url"), answer.opened);
    }
}

TEST_F(Launch, NeverAsksInTheOtherBuildOrOnAStateThatItDoesNotKnow) {
    for (int i = 0; i < 3; ++i) EXPECT_THAT(launch({.store = Store::other})->events("alert"), IsEmpty());
    // Only an exact "2" asks; a line break or a null byte after it makes the state unknown. The
    // explicit length of 3 keeps the null byte in the string.
    for (const std::string& content : Names{"10", "", "2\n", "7", {"2\0\xff", 3}, std::string(1 << 20, '2')}) {
        put(rating, content);
        EXPECT_THAT(launch()->events("alert"), IsEmpty());
        // Comparing inside EXPECT_TRUE keeps the megabyte of text out of a failure message.
        EXPECT_TRUE(contentOf(rating) == content);
    }
}

TEST_F(Launch, HandsTheRatingToTheSystemFromIos10Point3) {
    const struct {
        Platform platform;
        const char* version;
        bool bySystem;
    } cases[] = {{Platform::ios, "10.3.1", true}, {Platform::ios, "12", true}, {Platform::ios, "10.2", false},
                 {Platform::ios, "9.3.5", false}, {Platform::ios, "", false},  {Platform::android, "11.0", false}};
    for (const auto& [platform, version, bySystem] : cases) {
        put(rating, "2");
        const auto parent = launch({.platform = platform, .platformVersion = version});
        // The flag counts as 1 or 0, so exactly one of the two ways is used, and once.
        EXPECT_EQ(parent->events("review").size(), bySystem) << version;
        EXPECT_EQ(parent->events("alert").size(), !bySystem) << version;
        // The system reports no answer, so the state is settled at once; the app's own alert
        // leaves "2" until it is answered.
        EXPECT_EQ(contentOf(rating), bySystem ? "10" : "2") << version;
    }
}

TEST_F(Launch, KeepsItsValuesInMemoryWhereNothingCanBeWritten) {
    // /dev/null is not a folder, so nothing can be created below it, whatever rights the user has.
    Player child{{.documents = "/dev/null/documents"}};
    child.wait(5500ms);
    child.down(child.see("cancelbutton.png").centre);
    child.frames(101);
    child.choose("learntext.png");
    child.choose("shapestext.png");
    child.wait(1s);
    child.back();
    child.wait(2s);
    EXPECT_EQ(child.scene(), "title");
    // The notices were removed by the hold above and stay away after a visit to another scene,
    // though no file could record it.
    EXPECT_FALSE(child.sees("tryme6.png"));
}

TEST(BackKey, AsksWhileTheTitleIsLoadedAndEndsTheAppOnYes) {
    const auto child = Player::in("title");
    child->back();
    child->back();
    EXPECT_EQ(child->engine().alerts.shown(), nullptr);

    // Reached through the title, the scene asks before it ends the app; the scene events below
    // show that it never goes back to the title.
    child->choose("phonetext.png");
    child->choose("colorstext.png");
    child->back();
    child->engine().alerts.answer(1);
    EXPECT_FALSE(child->engine().wantsToExit());
    child->back();
    child->engine().alerts.answer(2);
    EXPECT_TRUE(child->engine().wantsToExit());
    EXPECT_THAT(child->events("scene"), ElementsAre("title", "playcolors"));
}

TEST(BackKey, LeavesOnceFromTheScenesThatListenExceptInTheAppleBuild) {
    for (const char* scene : {"learnlets", "playnum", "fireworks", "credits2"}) {
        const auto child = Player::in(scene);
        child->back();
        // The second press comes while the first is still taking effect and must not change the
        // scene twice.
        child->back();
        EXPECT_EQ(child->framesUntil([&] { return child->scene() == "title"; }), 7) << scene;
        child->wait(2s);
        EXPECT_THAT(child->events("scene"), ElementsAre(scene, "title"));
    }
    for (const char* scene : {"playnum", "recorder", "puzzle1", "credits3", "fireworksb", "phoneb", "learnnumc"}) {
        // The scene is a character pointer, so it needs a std::string for its text to be compared.
        // Only playnum runs as the apple build, as it does listen to the key elsewhere.
        const auto child = Player::in(scene, {.store = scene == std::string{"playnum"} ? Store::apple : Store::google});
        child->back();
        child->wait(1s);
        EXPECT_EQ(child->scene(), scene);
    }
}

}  // namespace
}  // namespace plinkadoo
