/*
 * Feeds scripts of text commands to a simulator and checks the lines of JSON that come back. Each
 * script gets a simulator of its own, and its events and replies land in one stream, so the tests
 * can check their order as well as their content.
 */
#include "simulator/commands.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Events reach the stream through the simulator's observer and replies through runCommands.
// Sharing it is what keeps an event ahead of the reply to the command that caused it.
Names run(const SimulatorOptions& options, const std::string& script) {
    std::istringstream in{script};
    std::stringstream out;
    Simulator simulator{options, printTo(out)};
    runCommands(simulator, in, out);
    Names lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

// Blank lines get no reply. At 30 frames a second 2100 ms are 63 frames, and two more make 65, or
// 2166.7 ms, printed as 2167.
TEST(Simulator, PrintsEventsAndThenOneReplyForEachCommand) {
    EXPECT_THAT(
        run({.scene = "learnshapes"}, "wait 2100\n\n  \nframes 2\n"),
        ElementsAre(R"({"event":"scene","name":"learnshapes","ms":0,"frame":0})",
                    R"({"event":"sound","file":"practiceshapes.wav","channel":7,"loop":false,"ms":0,"frame":0})",
                    R"({"event":"sound","file":"pushthe.wav","channel":7,"loop":false,"ms":2000,"frame":60})",
                    R"({"done":"wait","ms":2100,"frame":63})", R"({"done":"frames","ms":2167,"frame":65})"));
}

TEST(Simulator, AnswersABadCommandWithAnErrorAndGoesOn) {
    // The shots fail in two ways: /dev/null is no folder to write in, and /dev/full opens but
    // refuses the data. The last entry is not valid UTF-8, which the JSON library by default
    // refuses to print.
    for (const char* bad : {"jump", "frames", "frames -1", "frames 1.5", "wait soon", "tap 1", "tap 1 nan", "back 2",
                            "answer 1", "shot", "shot /dev/null/x.png", "shot /dev/full", "\xff"}) {
        // The good command must still end in frame 1, so a bad one may not move time.
        EXPECT_THAT(run({}, std::string{bad} + "\nframes 1"),
                    ElementsAre(HasSubstr(R"({"error":)"), R"({"done":"frames","ms":33,"frame":1})"))
            << bad;
    }
}

TEST(Simulator, EndsAfterTheReplyWhenTheAppAsksToEnd) {
    // Answers count from 1, so with two buttons 3 is an error and 2 is YES. The exit still lets
    // that answer have its reply, but stats gets none.
    const Names lines = run({.scene = "title"}, "back\nwait 1000\nback\nanswer 3\nanswer 2\nstats\n");
    EXPECT_THAT(Names(lines.begin() + 3, lines.end()),
                ElementsAre(HasSubstr(R"("buttons":["NO","YES"])"), HasSubstr("back"), HasSubstr("error"),
                            HasSubstr(R"("event":"exit")"), HasSubstr(R"("done":"answer")")));
}

TEST(Simulator, ListsObjectsByTheirCentresWithTheirGroupsTakenIntoAccount) {
    const Json objects = Json::parse(run({.scene = "credits3"}, "frames 15\nobjects").back())["objects"];
    // The list runs from the bottom of the stack to the top, so the front is the backmost object.
    // Width and height are those before the rotation.
    EXPECT_EQ(objects.front(), Json::parse(R"({"kind": "image", "file": "creditsback2.png", "x": 160, "y": 254,
        "width": 568, "height": 360, "xScale": 1, "yScale": 1, "rotation": 90, "alpha": 0.5, "visible": true})"));
}

TEST(Simulator, ARunIsAFunctionOfItsSeedAndItsInput) {
    const std::string script =
        "wait 1000\ntap 57 145\ntap 261 441\nwait 900\nobjects\nwait 2000\ntap 57 367\n"
        "wait 9000\nobjects\nstats";
    const Names first = run({.scene = "playlets", .seed = 7}, script);
    EXPECT_EQ(run({.scene = "playlets", .seed = 7}, script), first);
    // This holds only while the script reaches something that is drawn at random.
    EXPECT_NE(run({.scene = "playlets", .seed = 8}, script), first);
}

TEST(Simulator, ReportsMissingResourcesAndTheAppGoesOnWithoutThem) {
    const TemporaryFolder empty;
    const Names lines = run({.scene = "fireworks", .resources = empty.path()},
                            "wait 1000\ntap 55 425\nwait 500\nshot " + (empty.path() / "shot.png").string());
    // The pattern stops after the name, so any fields may follow it.
    for (const char* file : {"greyblock.png", "roadrollers.png", "rocket.png", "fireworks_launch.wav"}) {
        EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("missing","file":")" + std::string{file})));
    }
    EXPECT_THAT(lines.back(), HasSubstr(R"("done":"shot")"));
}

}  // namespace
}  // namespace plinkadoo
