// The linker puts this in front of SDL_RenderPresent: one line on standard output for each picture, with its size.

#include <cstdio>

#include <SDL.h>

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::printf("%d %d\n", width, height);
    std::fflush(stdout);
}
// NOLINTEND(bugprone-reserved-identifier)
