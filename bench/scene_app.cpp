// The app in its real window, from a moment that the engine reaches on its own clock without drawing.
// Usage: bench-scene SCENE|animal|fireworks. Each plan is the same in every run. The splash's picture comes first.

#include <iostream>

#include "rig.h"

using namespace plinkadoo;

int main(int argc, char** argv) try {
    const std::string plan = argc == 2 ? argv[1] : "";
    Rig rig;
    if (plan == "animal") {
        rig.lesson.playToAnimal();
    } else if (plan == "fireworks") {
        rig.lesson.playToFireworks();
    } else {
        rig.engine.scenes.change(plan);
        // Past the crossfade and whatever the scene says first.
        rig.lesson.wait(10s);
    }
    rig.window.run(rig.engine);
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "bench-scene: " << problem.what() << '\n';
    return 1;
}
