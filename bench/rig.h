#pragma once

#include "lesson.h"
#include "platform/desktop.h"
#include "platform/openal.h"
#include "platform/painter.h"
#include "scenes/scene_table.h"
#include "shell/config.h"
#include "shell/startup.h"
#include "simulator/temporary_folder.h"

namespace plinkadoo {

/// The app on the real renderer and speaker, with nothing cached and a clock that the benchmark turns.
struct Rig {
    static constexpr int width = 640, height = 960;

    /// Makes every run the same.
    struct Timeless : DesktopSystem {
        std::uint64_t clockSeed() override { return 1; }
    };

    Rig() {
        lesson.attach(engine);
        speaker.open();
        // As on the splash: the driver's first picture is not a scene's cost.
        Image& backdrop = addBackdrop(engine.stage(), "vertsplash.jpg");
        show();
        backdrop.remove();
    }

    void show() {
        painter.paint(engine);
        SDL_RenderPresent(renderer.get());
    }

    Handle<SDL_Window, SDL_DestroyWindow> window{
        required(SDL_CreateWindow(appTitle, 0, 0, width, height, SDL_WINDOW_HIDDEN), "cannot open a window")};
    Renderer renderer{required(SDL_CreateRenderer(window.get(), -1, 0), "cannot draw in the window")};
    SystemFont font;
    Painter painter{*renderer, font};
    Timeless system;
    OpenAlSpeaker speaker;
    OpenAlMicrophone microphone;
    TemporaryFolder documents;
    Lesson lesson;
    Engine engine{config(),
                  {.system = system,
                   .speaker = speaker,
                   .microphone = microphone,
                   .typesetter = font,
                   .info = {.screenPixels = {width, height}},
                   .resources = findResources(appName),
                   .documents = documents.path()},
                  lesson};
    Startup startup{engine, buildSettings(Store::google), sceneTable()};
};

}  // namespace plinkadoo
