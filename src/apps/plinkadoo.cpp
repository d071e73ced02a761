/*
 * Starts the toy phone in a desktop window: options are read first, then the folders are found,
 * then the window and reporters are built and handed as devices to the engine. The window drives
 * the engine until its run ends. The objects refer to one another, so their order of declaration
 * matters: the engine is destroyed before the window and the reporters it uses.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/desktop.h"
#include "platform/window.h"
#include "scenes/scene_table.h"
#include "shell/config.h"
#include "shell/startup.h"

using namespace plinkadoo;

int main(int argc, char** argv) try {
    CLI::App line{"A toy phone that teaches toddlers colours, shapes, numbers and letters. F11 toggles full screen."};
    bool fullscreen = false;
    CLI::Option* filling = line.add_flag("--fullscreen", fullscreen, "Start full screen");
    // Windowed is already the default, so this only spells it out; giving both flags is a parse
    // error.
    line.add_flag_callback(
            "--window", [&fullscreen] { fullscreen = false; }, "Start in a window, as without either")
        ->excludes(filling);
    // Returns from main on help or a bad option, before any folder or window is touched.
    CLI11_PARSE(line, argc, argv);

    const std::filesystem::path resources = findResources(appName);
    // Two copies would each save their own stars over the other's.
    const std::filesystem::path documents = findDocuments(appName);
    // Must stay a named local: it is held until main ends, after the engine is gone.
    const Descriptor onlyCopy = keepFolder(documents);
    StandardError errors;
    Window window{{.title = appTitle, .icon = resources / appIcon, .content = config().area, .fullscreen = fullscreen}};
    DesktopSystem system;
    SaveReporter reporter{appName, errors.stream()};
    SoundReporter soundReporter{appName, errors.stream()};
    window.speaker.watch(soundReporter);
    const Devices devices{.system = system,
                          .speaker = window.speaker,
                          .microphone = window.microphone,
                          .typesetter = window.font,
                          .info = {.screenPixels = window.pixels()},
                          .resources = resources,
                          .documents = documents};

    Engine engine{config(), devices, reporter};
    engine.scenes.preloadWith(&window.preloader());
    Startup startup{engine, buildSettings(Store::PLINKADOO_STORE), sceneTable()};
    startup.main();
    window.run(engine);
    return 0;
} catch (const std::exception& problem) {
    std::cerr << appName << ": " << problem.what() << '\n';
    return 1;
}
