// The app in its real window, from a moment that the engine reaches on its own clock without drawing.
// Usage: bench-scene SCENE|animal|fireworks. Each plan is the same in every run.

#include <iostream>

#include "lesson.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "scenes/scene_table.h"
#include "shell/config.h"
#include "shell/startup.h"
#include "simulator/temporary_folder.h"

using namespace plinkadoo;

namespace {

struct Timeless : DesktopSystem {
    std::uint64_t clockSeed() override { return 1; }
};

}  // namespace

int main(int argc, char** argv) try {
    const std::string plan = argc == 2 ? argv[1] : "";
    const std::filesystem::path resources = findResources(appName);
    Window window{{.title = appTitle, .icon = resources / appIcon, .content = config().area, .size = Size{640, 960}}};
    Timeless system;
    TemporaryFolder documents;
    Lesson lesson;
    Engine engine{config(),
                  {.system = system,
                   .speaker = window.speaker,
                   .microphone = window.microphone,
                   .typesetter = window.font,
                   .info = {.screenPixels = window.pixels()},
                   .resources = resources,
                   .documents = documents.path()},
                  lesson};
    lesson.attach(engine);
    const Startup startup{engine, buildSettings(Store::google), sceneTable()};
    if (plan == "animal") {
        lesson.playToAnimal();
    } else if (plan == "fireworks") {
        lesson.playToFireworks();
    } else {
        engine.scenes.change(plan);
        // Past the crossfade and whatever the scene says first.
        lesson.wait(10s);
    }
    window.run(engine);
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "bench-scene: " << problem.what() << '\n';
    return 1;
}
