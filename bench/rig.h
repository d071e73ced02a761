#pragma once

#include "lesson.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "scenes/scene_table.h"
#include "shell/config.h"
#include "shell/startup.h"
#include "simulator/temporary_folder.h"

namespace plinkadoo {

/// The app in the real window, with nothing cached and a clock that the benchmark turns.
struct Rig {
    /// A window of 640 x 960, or the whole screen.
    explicit Rig(bool fullscreen = false)
        : window{{.title = appTitle,
                  .icon = findResources(appName) / appIcon,
                  .content = config().area,
                  .size = Size{640, 960},
                  .fullscreen = fullscreen}} {
        lesson.attach(engine, window.font);
        window.speaker.open();
        // As on the splash: the driver's first picture is not a scene's cost.
        Image& backdrop = addBackdrop(engine.stage(), "vertsplash.jpg");
        show();
        backdrop.remove();
    }

    /// Makes every run the same.
    struct Timeless : DesktopSystem {
        std::uint64_t clockSeed() override { return 1; }
    };

    void show() { window.show(engine); }

    Window window;
    Timeless system;
    TemporaryFolder documents;
    Lesson lesson;
    Engine engine{config(),
                  {.system = system,
                   .speaker = window.speaker,
                   .microphone = window.microphone,
                   .typesetter = window.font,
                   .info = {.screenPixels = window.pixels()},
                   .resources = findResources(appName),
                   .documents = documents.path()},
                  lesson};
    Startup startup{engine, buildSettings(Store::google), sceneTable()};
};

}  // namespace plinkadoo
