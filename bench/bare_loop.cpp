// The yardstick: the least that shows a backdrop 30 times a second. Usage: bench-bare-loop BACKDROP WIDTH HEIGHT

#include <chrono>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    if (argc != 4 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const int width = std::stoi(argv[2]);
    const int height = std::stoi(argv[3]);
    SDL_Window* window =
        SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* backdrop = IMG_LoadTexture(renderer, argv[1]);
    if (!backdrop) return 1;

    // Where the app puts it.
    const float scale = static_cast<float>(width) / 320;
    const SDL_FRect place{-20 * scale, -106.5F * scale, 360 * scale, 693 * scale};
    for (auto next = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
        SDL_RenderClear(renderer);
        SDL_RenderCopyF(renderer, backdrop, nullptr, &place);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(next += std::chrono::microseconds{33'333});
    }
    SDL_Quit();
}
