// The yardstick: the least that shows a backdrop 30 times a second, full screen, drawn as the app draws without a
// graphics card. Usage: bench-bare-loop BACKDROP SECONDS [still]. It ends itself, SECONDS after its first picture.
// Still, it shows the backdrop once and then only wakes as often, to read its events.

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "report.h"

using namespace plinkadoo;

int main(int argc, char** argv) {
    if (argc < 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const auto lasts = std::chrono::duration<double>{std::stod(argv[2])};
    const bool still = argc == 4 && std::string{argv[3]} == "still";
    SDL_Window* window = SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960,
                                          SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_OPENGL);
    // As the app does, it first learns from OpenGL that it would draw on the CPU.
    SDL_GL_DeleteContext(SDL_GL_CreateContext(window));
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* backdrop = IMG_LoadTexture(renderer, argv[1]);
    if (!backdrop) return 1;

    // Where the app puts it: the content, 320 x 480, as large as the screen allows and in its middle.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const float scale = std::min(static_cast<float>(width) / 320, static_cast<float>(height) / 480);
    const SDL_FRect place{(static_cast<float>(width) - 320 * scale) / 2 - 20 * scale,
                          (static_cast<float>(height) - 480 * scale) / 2 - 106.5F * scale, 360 * scale, 693 * scale};
    std::chrono::steady_clock::time_point end;
    for (auto next = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
        if (!still || end == std::chrono::steady_clock::time_point{}) {
            SDL_RenderClear(renderer);
            SDL_RenderCopyF(renderer, backdrop, nullptr, &place);
            SDL_RenderPresent(renderer);
        }
        if (end == std::chrono::steady_clock::time_point{}) {
            reportBegin();
            end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::microseconds>(lasts);
        }
        if (std::chrono::steady_clock::now() >= end) break;
        next += std::chrono::microseconds{33'333};
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
        SDL_Event event;
        for (bool waiting = SDL_WaitEventTimeout(&event, static_cast<int>(std::max(wait.count(), 0L))) != 0; waiting;
             waiting = SDL_PollEvent(&event) != 0) {
        }
        std::this_thread::sleep_until(next);
    }
    reportEnd();
    SDL_Quit();
}
