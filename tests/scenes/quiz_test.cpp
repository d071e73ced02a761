/*
 * Plays the quiz scenes as a child would and checks the sounds against a timetable. The
 * parameterised tests run one script over the table of quizzes: a press notes its frame, and
 * expectQuestion runs on to the next unlock and compares all that was heard since. Ten right
 * answers make a lesson, with a show after the fifth and a night of stars after the tenth. Later
 * tests use single scenes for misses, cancelled touches, praise, vehicles and leaving midway. The
 * clock makes 30 frames a second, so 4500 ms is frame 135.
 */
#include <map>
#include <set>

#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

struct Case {
    const char* scene;
    const char* intro;
    // Channel for the name in the question; the name said by a right key is expected on channel 2
    // in every quiz.
    int nameChannel;
    // The question ends with a third word, shape.wav, which can move its unlock later.
    bool threeWords;
    // The strip keeps one picture while the next question is asked; in the other quizzes it
    // empties.
    bool vehicles;
    /// The shows to choose in the two lessons.
    std::vector<Vec> shows;
};

const Case quizzes[] = {
    {"learncolors", "practicecolors.wav", 7, true, false, {keys::penguin, keys::seal}},
    {"learnshapes", "practiceshapes.wav", 7, false, false, {keys::shark, keys::penguin}},
    {"learnnum", "practicenumbers.wav", 7, false, false, {keys::turtle, keys::shark}},
    {"learnnum11", "practicenumbers.wav", 7, false, false, {keys::seal, keys::turtle}},
    {"learnlets", "practiceletters.wav", 2, false, false, {keys::penguin, keys::penguin}},
    {"learnllets", "practiceletters.wav", 2, false, false, {keys::turtle, keys::turtle}},
    {"learncolorsb", "practicecolors.wav", 7, true, true, {keys::mixer, keys::mixer}},
    {"learnnumc", "practicenumbers.wav", 7, false, true, {keys::mixer, keys::mixer}},
    {"learnnum11b", "practicenumbers.wav", 7, false, true, {keys::bulldozer, keys::dumpTruck}},
    {"learnletsb", "practiceletters.wav", 2, false, true, {keys::mixer, keys::mixer}},
};

/// In milliseconds. The unlock is the first of the two in a quiz with a third word.
struct Times {
    int prompt;
    int name;
    int thirdWord;
    std::pair<int, int> unlock;
};

class Quizzes : public testing::TestWithParam<Case> {
protected:
    /// Checks all that is heard from the last event up to the question's unlock, and that no key works before it.
    /// `before` has an empty file name where the target's name is due.
    void expectQuestion(std::vector<Heard> before, const Times& times) {
        const Millis unlock{quiz.threeWords ? times.unlock.first : times.unlock.second};
        // Stops one frame short of the unlock, allowing for frames the test has already run. With
        // an unlock at 6400 ms (frame 192) and 4000 ms (120 frames) already waited, 192 - 1 - 120
        // = 71 are left.
        child.frames(std::chrono::ceil<Frames>(unlock).count() - 1 - (child.frame() - eventFrame));
        // Still locked, so this tap must add no sound to the list. Made through the simulator, it
        // leaves the start of listening where it was.
        child.simulator().tap(keys::item(5));
        child.frames(1);

        before.push_back(heard(Millis{times.prompt}, "pushthe.wav", 7));
        before.push_back(heard(Millis{times.name}, "", quiz.nameChannel));
        if (quiz.threeWords && times.thirdWord > 0) before.push_back(heard(Millis{times.thirdWord}, "shape.wav", 8));
        // Filled in only now, when the question has been asked: the caller built the list while
        // the earlier target could still be current.
        for (Heard& sound : before) sound.file = sound.file.empty() ? child.askedName() : sound.file;
        ASSERT_EQ(child.listen(), before);
    }

    void press(Vec key) {
        eventFrame = child.frame();
        child.tap(key);
    }

    std::vector<Heard> pressRight() {
        // Read before the press, as the answer leads on to a new target.
        const std::string name = child.askedName();
        press(child.rightKey());
        EXPECT_THAT(child.strip(), ElementsAre(child.asked()));
        return {heard(0ms, name, 2), heard(0ms, "chime.wav"), heard(0ms, "applause.wav")};
    }

    void listenFromWhen(const std::function<bool()>& event) {
        // Listening and eventFrame must restart in the same frame, or the times heard and the
        // unlock would count from different points.
        child.framesUntil(event);
        child.startListening();
        eventFrame = child.frame();
    }

    void playShow(Vec key) {
        pressRight();
        EXPECT_THAT(child.listen(7500ms), Contains(testing::FieldsAre(135, testing::_, 2))) << "praise";
        // Compared as a std::string, since == on two const char pointers would compare addresses.
        // Of the vehicle quizzes, learnnum11b alone asks for a choice.
        EXPECT_EQ(child.hasHeard("choose.wav"), !quiz.vehicles || quiz.scene == std::string{"learnnum11b"});
        child.tap(key);
        child.frames(1);
        // A show's end is what starts the timers of the question.
        listenFromWhen([this] { return child.engine().stats().timers >= 3; });
        // After a penguin show or a vehicle the question is given its full time. learncolors after
        // the seal gets 0 for the third word, so none is expected, and unlocks at 2100 with the
        // name; learnshapes after the penguin has no third word and still waits until 2900.
        const bool full = key == keys::penguin || quiz.vehicles;
        expectQuestion({}, {1000, 2100, full ? 2800 : 0, {full ? 2900 : 2100, full && !quiz.vehicles ? 2900 : 2100}});
        EXPECT_TRUE(quiz.vehicles || child.strip().empty());
    }

    void celebrate() {
        pressRight();
        EXPECT_THAT(child.listen(9000ms), Contains(heard(7500ms, "touchstars.wav")));
        EXPECT_TRUE(child.sees("nightback.png") && !child.sees("phone4.png") && child.strip().empty());
        child.touchStars();
        const std::int64_t before = child.stars();
        // The count rises when the night is over, and the next question is timed from that frame.
        listenFromWhen([&] { return child.stars() > before; });
        expectQuestion({heard(1000ms, "doinggreat.wav")}, {3500, 4600, 5300, {5400, quiz.vehicles ? 4600 : 5400}});
        EXPECT_TRUE(child.sees("phone4.png") && !child.sees("nightback.png") && !child.sees("star2.png"));
    }

    const Case& quiz = GetParam();
    TemporaryFolder documents;
    // Declared after `quiz` and `documents`, because members are initialised in that order and the
    // player needs both.
    Player child{{.scene = quiz.scene, .documents = documents.path()}};
    std::int64_t eventFrame = 0;
};

INSTANTIATE_TEST_SUITE_P(All, Quizzes, testing::ValuesIn(quizzes), byScene);

TEST_P(Quizzes, AListeningChildFinishesTwoLessonsAndHearsEverySoundOnTime) {
    expectQuestion({heard(0ms, quiz.intro, 7)}, {2000, 3100, 3800, {3900, 3200}});
    const EngineStats atFirst = child.engine().stats();
    for (const Vec show : quiz.shows) {
        // The argument is evaluated first, so the press has set eventFrame before expectQuestion
        // reads it. Answers 1 to 4 are given here, the fifth in playShow.
        for (int i = 1; i <= 4; ++i) expectQuestion(pressRight(), {4500, 5600, 6300, {6400, 5600}});
        EXPECT_EQ(child.strip().size(), quiz.vehicles ? 1 : 0);
        playShow(show);
        // From the sixth answer on the third word comes at 6700 instead of 6300, in the same frame
        // as the unlock; the tenth answer is given in celebrate.
        for (int i = 6; i <= 9; ++i) expectQuestion(pressRight(), {4500, 5600, 6700, {6700, 5600}});
        celebrate();
    }
    // Two lessons of ten right answers, read from the saved file.
    EXPECT_EQ(Box{documents.path() / "settings.json"}.count("starcount"), 20);
    EXPECT_EQ(child.engine().stats().bodies, atFirst.bodies);
    EXPECT_EQ(child.engine().stats().sounds, atFirst.sounds);
}

TEST_P(Quizzes, ASecondMissRevealsTheAnswerAndThePhoneKeyRepeatsTheQuestion) {
    child.hearQuestion();
    const std::string target = child.asked();
    // The second round shows that a reveal starts the count of misses afresh.
    for (int round = 0; round < 2; ++round) {
        press(child.wrongKey());
        const Heard wrongName = child.listen().at(0);
        EXPECT_EQ(child.strip().size(), quiz.vehicles ? 1 : 0);
        expectQuestion({wrongName, heard(1000ms, "tryagain.wav", 3)}, {2200, 3400, 4100, {4200, 3500}});

        // Asking again does not clear the miss: the next wrong key still brings the reveal.
        press(keys::phone);
        expectQuestion({}, {0, 1100, 1800, {1900, 1100}});

        press(child.wrongKey());
        child.wait(4000ms);
        EXPECT_THAT(child.strip(), ElementsAre(target));
        // The wrong key says the same name as at the first miss. The revealed target follows at
        // 3400, its empty name filled in by expectQuestion.
        expectQuestion({wrongName, heard(1000ms, "nicebut.wav", 3), heard(3400ms, "", quiz.nameChannel),
                        heard(3400ms, "chime.wav")},
                       {4500, 5600, 6300, {6400, 6000}});
    }
    EXPECT_EQ(child.asked(), target);
    EXPECT_FALSE(child.sees("star2.png"));
}

TEST(Quiz, ARightAnswerForgivesAMiss) {
    const auto child = Player::in("learnnum");
    for (int round = 0; round < 2; ++round) {
        child->hearQuestion();
        child->tap(child->wrongKey());
        // A second miss in a row would bring nicebut.wav instead.
        EXPECT_THAT(child->listen(1000ms), Contains(heard(1000ms, "tryagain.wav", 3)));
        child->answerRight(1);
    }
}

TEST(Quiz, AKeyHeldPastItsUnlockLeavesTheKeypadLive) {
    const auto child = Player::in("learnshapes");
    child->hearQuestion();
    child->down(child->rightKey());
    child->hearQuestion();
    child->up({0, 0});
    child->tap(child->rightKey());
    EXPECT_TRUE(child->hasHeard("applause.wav"));
}

TEST(Quiz, CancelledTouchesStartOneShowAndGiveNoAnswerDuringIt) {
    const auto child = Player::in("learnnum");
    child->answerRight(4);
    child->hearQuestion();
    // The keypad stays live, and this miss's unlock would fall into the reward.
    child->tapCancelled(child->wrongKey());
    child->tapCancelled(child->rightKey());
    ASSERT_TRUE(child->hasHeard("applause.wav"));

    const auto expectDead = [&](std::initializer_list<Vec> dead) {
        for (const Vec key : dead) {
            child->tap(key);
            EXPECT_THAT(child->listen(), IsEmpty()) << key;
        }
    };
    child->wait(7000ms);
    expectDead({keys::item(1), keys::phone, keys::seal});
    child->wait(500ms);
    // At 7500 ms the show keys open, so the seal is left out here: a tap on it would start the
    // show.
    expectDead({keys::item(1), keys::phone});
    child->tapCancelled(keys::seal);
    EXPECT_TRUE(child->hasHeard("disco.wav"));
    expectDead({keys::item(1), keys::phone, keys::seal, keys::shark});
    child->hearQuestion();
    // The show key that was not chosen must be dead again in the next question.
    expectDead({keys::shark});
    EXPECT_EQ(child->see("sealbutton.png").alpha, 0.5) << "a cancelled key stays dim";
}

TEST(Quiz, PraisesWithTheBuiltInVoiceAndTheSlotsThatAreOn) {
    // In alphabetical order, as the set below yields its entries sorted.
    const Names builtIn{"loveit.wav", "nicejob.wav", "ohyeah.wav", "waytogo.wav", "yourock.wav"};
    // An empty name stands for silence. With posogmess on, the built-in voice is off; slot 1 has a
    // file but no switch, and slot 5 a switch but no file, which gives silence as well.
    const std::pair<const char*, Names> cases[] = {
        {"{}", builtIn},
        {R"({"posogmess": true})", {""}},
        {R"({"posogmess": true, "posrec2": true, "posrec5": true})", {"", "posrecording2.aif"}},
    };
    for (const auto& [switches, expected] : cases) {
        const TemporaryFolder folder;
        put(folder.path() / "rectogle.json", switches);
        for (const char* file : {"posrecording1.aif", "posrecording2.aif"}) putSound(folder.path() / file, 500);
        std::set<std::string> praise;
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            const auto child = Player::in("learnnum", {.documents = folder.path(), .seed = seed});
            child->answerRight(5);
            const Heard last = child->listen(4500ms).back();
            // A last sound at frame 0 belongs to the answer itself, so no praise followed.
            praise.insert(last.frame > 0 ? last.file : "");
        }
        EXPECT_THAT(praise, testing::ElementsAreArray(expected)) << switches;
    }
}

TEST(Celebration, EachStarFiresOnceAndTheNightCannotBeLeft) {
    const auto child = Player::in("learnnum");
    child->answerTen(keys::penguin);
    child->wait(9000ms);
    child->down({0, 20});
    for (int x = 0; x < 280; x += 4) child->move({1.0 * x, 20});
    child->up({280, 20});
    // The swipe ends at x 280, short of the tenth star near 305, so nine stars fire three bursts
    // each.
    EXPECT_EQ(child->engine().stats().particles, 9 * 3);

    child->back();
    EXPECT_THAT(child->listen(60s),
                testing::AllOf(testing::SizeIs(27), testing::Each(Field(&Heard::file, "fireworks_explode.wav"))));
    child->tap(child->all("star2.png").front().centre);
    EXPECT_THAT(child->listen(10s), IsEmpty());
    EXPECT_EQ(child->scene(), "learnnum");

    child->tap({305, 20});
    EXPECT_THAT(child->listen(9s), Contains(heard(4000ms, "penguinshot.wav")));
    EXPECT_EQ(child->stars(), 10);
    EXPECT_NEAR(child->see("shootpen.png").centre.x, 400, 0.1);
    EXPECT_NEAR(child->see("shootpen.png").rotation, 0, 0.1);
}

TEST(Celebration, ATapOnTheFadingStripLeavesNoBackButtonInTheNight) {
    const auto child = Player::in("learnnum");
    child->answerTen(keys::penguin);
    child->wait(6700ms);
    child->tap({145, 20});
    child->wait(400ms);
    EXPECT_FALSE(child->sees("backtext.png"));
}

TEST(Celebration, TheBulldozerClearsAllTenStarsAndTheLettersAreDrawnAnew) {
    const auto child = Player::in("learnletsb");
    const auto letters = [&] {
        Names files;
        for (const ObjectInfo& object : child->simulator().objects()) {
            // Picks the letter pictures: a name such as a.png has five characters.
            if (object.name.size() == 5 && object.scale.x == 0.5) files.push_back(object.name);
        }
        return files;
    };
    const Names first = letters();
    child->answerTen(keys::mixer);
    child->wait(9000ms);
    child->touchStars();
    child->wait(4000ms);
    // One frame before the drive of 259 frames ends: the stars have been pushed aside, and the
    // letters are not yet redrawn.
    child->frames(258);
    for (const ObjectInfo& star : child->all("star2.png")) EXPECT_GT(star.centre.x, 360);
    EXPECT_EQ(letters(), first);

    child->frames(1);
    EXPECT_EQ(child->stars(), 10);
    EXPECT_THAT(letters(), testing::AllOf(testing::SizeIs(10), Not(first)));
}

/// The figures of the four vehicle shows: where each waits, and how many frames its show lasts.
const std::map<std::string, std::pair<double, int>> vehicles{{"bulldozermini@2x.png", {-127, 259}},
                                                             {"mixerdrive.png", {-100, 275}},
                                                             {"highwaydumpr.png", {440, 290}},
                                                             {"jackhammerbodysm.png", {380, 226}}};

/// Those that are away from where they wait.
std::map<std::string, double> awayVehicles(Player& child) {
    std::map<std::string, double> away;
    for (const auto& [figure, show] : vehicles) {
        if (const double x = child.see(figure).centre.x; std::abs(x - show.first) > 0.01) away[figure] = x;
    }
    return away;
}

TEST(VehicleQuiz, AShowAndTheFinalDriveThatTimersStartMoveFromTheNextFrameOn) {
    const auto child = Player::in("learncolorsb");
    child->answerRight(5);
    child->wait(7500ms);
    EXPECT_THAT(awayVehicles(*child), IsEmpty()) << "in the frame of the timer that starts the show";
    child->frames(1);
    const auto away = awayVehicles(*child);
    ASSERT_EQ(away.size(), 1);
    const auto& [figure, x] = *away.begin();
    const auto [home, frames] = vehicles.at(figure);
    EXPECT_NEAR(std::abs(x - home), 2, 0.01);
    // The 1 is the frame already run above, in which the figure moved its first 2 units.
    EXPECT_EQ(1 + child->framesUntil([&] { return awayVehicles(*child).empty(); }), frames);
    child->startListening();
    EXPECT_THAT(child->listen(1000ms), Contains(heard(1000ms, "pushthe.wav", 7)));

    child->answerRight(5);
    child->wait(9000ms);
    child->touchStars();
    child->wait(4000ms);
    const double bulldozer = child->see("bulldozermini@2x.png").centre.x;
    child->frames(1);
    EXPECT_NEAR(child->see("bulldozermini@2x.png").centre.x, bulldozer + 2, 0.01);
    EXPECT_EQ(1 + child->framesUntil([&] { return child->stars() == 10; }), 259);
}

TEST(Leaving, AtAnyMomentLeavesNothingBehindAndEarnsNothing) {
    // Untouched, with a wrong key held down, in a show with a bubble popped, and as the night is
    // about to begin.
    const std::function<void(Player&)> moments[] = {
        [](Player&) {},
        [](Player& child) {
            child.hearQuestion();
            child.down(child.wrongKey());
        },
        [](Player& child) {
            child.answerRight(5);
            child.wait(8s);
            child.tap(keys::turtle);
            child.wait(5s);
            child.tap(child.see("bubble.png").centre);
        },
        [](Player& child) {
            child.answerTen(keys::penguin);
            child.wait(6800ms);
        },
    };
    const EngineStats title = Player::in("title")->engine().stats();
    for (const auto& reach : moments) {
        const auto child = Player::in("learncolors");
        reach(*child);
        child->back();
        child->frames(1);
        // The request for the title, and the end of the back-key window.
        EXPECT_EQ(child->engine().stats(), (EngineStats{.timers = 2}));
        EXPECT_THAT(child->listen(20s), IsEmpty());
        EXPECT_EQ(child->engine().stats(), title);
        // Even ten right answers earn no star until the night has been played through.
        EXPECT_EQ(child->stars(), 0);
    }
}

TEST(Leaving, TheHiddenButtonWorksOnlyOnceATapHasShownIt) {
    const auto child = Player::in("learncolors");
    constexpr Vec button{286, 82};
    child->tap(button);
    child->wait(600ms);
    EXPECT_EQ(child->see("backtext.png").alpha, 1);

    child->down(button);
    child->wait(700ms);
    // Sliding off before lifting calls the press off.
    child->move({100, 50});
    child->up({100, 50});
    child->wait(600ms);
    EXPECT_FALSE(child->sees("backtext.png"));
    EXPECT_EQ(child->scene(), "learncolors");

    child->tap({100, 50});
    child->wait(600ms);
    child->down(button);
    child->wait(700ms);
    // Lifting 41 units off the centre in x and 16 in y still counts as on the button.
    child->up({245, 66});
    EXPECT_EQ(child->framesUntil([&] { return child->scene() == "title"; }), 6);
}

}  // namespace
}  // namespace plinkadoo
