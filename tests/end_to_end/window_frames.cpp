// Plays the simulator's commands in the real window, which shows every frame as its loop does, so that a test can
// hold the window's pixels against the simulator's shot of the same frame. Usage: window-frames SCENE
// It replies to each line with one line. The window's size is the screen's: resize it from outside.

#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/desktop.h"
#include "platform/window.h"
#include "shell/config.h"
#include "simulator/commands.h"

using namespace plinkadoo;

int main(int argc, char** argv) try {
    if (argc != 2) return 2;
    Window window{{.title = appTitle,
                   .icon = findResources(appName) / appIcon,
                   .content = config().area,
                   .size = Size{640, 960}}};
    Simulator simulator{{.scene = argv[1], .screen = window.pixels()}, [](const Json&) {}, &window};
    Engine& engine = simulator.engine();
    window.show(engine);
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words{line};
        std::string command;
        int frames = 0;
        if (!(words >> command >> frames) || command != "frames") {
            std::istringstream one{line};
            runCommands(simulator, one, std::cout);
            continue;
        }
        for (; frames > 0; --frames) {
            // Where a resize reaches the renderer.
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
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
