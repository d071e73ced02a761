/*
 * Runs the game in a simulator, either by commands from standard input or by hand in a real
 * window. The command line fills one options struct through callbacks, and that struct then builds
 * the simulator. Exit status tells a bad option or argument apart from other failures.
 */
#include <charconv>
#include <iostream>
#include <string_view>

#include <CLI/CLI.hpp>

#include "platform/desktop.h"
#include "platform/window.h"
#include "scenes/scene_table.h"
#include "shell/config.h"
#include "simulator/commands.h"

using namespace plinkadoo;

namespace {

// The exit status for a command line that does not parse and for an invalid argument found later;
// other exceptions give 1.
constexpr int badOption = 2;

// Accepts the text only if the number uses all of it: "12a" stops at the "a" and is refused, as
// are an empty text, a leading space and a value too large for the type.
template <class Whole>
Whole parseWhole(std::string_view text, Whole least, Whole most, const std::string& option) {
    Whole value{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc{} && stop == text.end() && value >= least && value <= most) return value;
    throw CLI::ValidationError(option,
                               "expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
}

// Splits at the first "x": "640x960" gives 640 and 960. In "1x2x3" the second side is "2x3", which
// parseWhole refuses. Each side must be from 1 to 9999.
Size parseScreen(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw CLI::ValidationError("--screen", "expected WxH");
    const auto side = [](std::string_view digits) -> double { return parseWhole(digits, 1, 9999, "--screen"); };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

/// An option that takes one of a table's names.
template <class Value>
void addChoice(CLI::App& line, const std::string& name, Value& chosen, const std::map<std::string, Value>& table,
               const std::string& help) {
    // The callback runs during parsing, when a table passed as a temporary is gone, so it keeps a
    // copy. The chosen value is held by reference and must outlive the parse. The membership check
    // runs first, so the lookup finds its key.
    const auto choose = [&chosen, table](const std::string& key) { chosen = table.at(key); };
    line.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(table));
}

void addOptions(CLI::App& line, SimulatorOptions& options) {
    line.add_option("--scene", options.scene, "Skip the splash and open this scene")
        ->check(CLI::IsMember(sceneTable()));
    addChoice(line, "--store", options.store, storesByName, "The store flag (google)");
    line.add_option("--documents", options.documents, "The documents folder (a temporary one)");
    line.add_option_function<std::string>(
        "--seed",
        [&options](const std::string& text) {
            // The unsigned type takes no minus sign, so "-1" is an error and does not wrap to a
            // huge seed.
            options.seed = parseWhole<std::uint64_t>(text, 0, UINT64_MAX, "--seed");
        },
        "Seeds the run (1)");
    line.add_option_function<std::string>(
        "--screen", [&options](const std::string& text) { options.screen = parseScreen(text); },
        "The screen in pixels (640x960)");
    addChoice(line, "--platform", options.platform,
              {{"linux", Platform::desktop}, {"ios", Platform::ios}, {"android", Platform::android}},
              "The platform that the engine reports (linux)");
    line.add_option("--platform-version", options.platformVersion, "The version that the engine reports (none)");
    line.add_flag("--device", options.device, "Report the environment as a device, not a simulator");
    line.add_option("--microphone", options.microphone, "A sound file for the microphone to hear, or none (a tone)");
}

// Without a given screen the window gets no size, though the options still hold their default one.
void playByHand(const SimulatorOptions& options, bool screenGiven) {
    Window window{{.title = appTitle,
                   .icon = findResources(appName) / appIcon,
                   .content = config().area,
                   .size = screenGiven ? std::optional{options.screen} : std::nullopt}};
    // Declared after the window, whose address it takes, so that it is destroyed first.
    Simulator simulator{options, printTo(std::cout), &window};
    window.run(simulator.engine());
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App line{"Runs Plinkadoo on a virtual clock, by commands on standard input. See docs/simulator.md."};
    SimulatorOptions options;
    addOptions(line, options);
    bool byHand = false;
    line.add_flag("--window", byHand, "Play by hand, with a real window, sound and microphone");
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& problem) {
        // Prints the help or the error. Help exits with 0, and CLI11's various error codes all
        // become one status.
        return line.exit(problem) == 0 ? 0 : badOption;
    }

    if (byHand) {
        playByHand(options, line.count("--screen") > 0);
    } else {
        Simulator simulator{options, printTo(std::cout)};
        runCommands(simulator, std::cin, std::cout);
    }
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "plinkadoo-sim: " << problem.what() << '\n';
    return dynamic_cast<const std::invalid_argument*>(&problem) ? badOption : 1;
}
