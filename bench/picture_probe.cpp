// The linker puts this in front of SDL's two ways to show a picture: one line on standard output for each, with the
// window's size.

#include <cstdio>

#include <SDL.h>

namespace {

void tell(int width, int height) {
    std::printf("%d %d\n", width, height);
    std::fflush(stdout);
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
extern "C" int __real_SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count);

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    tell(width, height);
}

extern "C" int __wrap_SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    const int result = __real_SDL_UpdateWindowSurfaceRects(window, rects, count);
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    tell(width, height);
    return result;
}
// NOLINTEND(bugprone-reserved-identifier)
