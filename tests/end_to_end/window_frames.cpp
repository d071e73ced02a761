// Plays the simulator's commands in the real window, which shows every frame as its loop does, so that a test can
// hold the window's pixels against the simulator's shot of the same frame. Usage: window-frames SCENE [--fullscreen]
// It replies to each line with one line. The window's size is the screen's: resize it from outside, or press F11.

#include <iostream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/desktop.h"
#include "platform/window.h"
#include "shell/config.h"
#include "simulator/commands.h"

using namespace plinkadoo;

/// Lets through only the window's own keys, so that the frames depend on the commands alone. A resize reaches the
/// renderer here, too.
void handleEvents(Window& window) {
    SDL_PumpEvents();
    SDL_Event key;
    while (SDL_PeepEvents(&key, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN) == 1) window.handleWindowKey(key.key);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

int main(int argc, char** argv) try {
    if (argc < 2 || argc > 3 || (argc == 3 && std::string_view{argv[2]} != "--fullscreen")) return 2;
    Window window{{.title = appTitle,
                   .icon = findResources(appName) / appIcon,
                   .content = config().area,
                   .size = Size{640, 960},
                   .fullscreen = argc == 3}};
    Simulator simulator{{.scene = argv[1], .screen = window.pixels()}, [](const Json&) {}, &window};
    Engine& engine = simulator.engine();
    window.show(engine);
    for (std::string line; std::getline(std::cin, line);) {
        handleEvents(window);
        std::istringstream words{line};
        std::string command;
        int frames = 0;
        if (!(words >> command >> frames) || command != "frames") {
            std::istringstream one{line};
            runCommands(simulator, one, std::cout);
            continue;
        }
        for (; frames > 0; --frames) {
            handleEvents(window);
            simulator.runFrames(1);
            window.show(engine);
        }
        std::cout << simulator.stamped(Json{{"done", "frames"}}).dump() << std::endl;
    }
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "window-frames: " << problem.what() << '\n';
    return 1;
}
