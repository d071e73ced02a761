#include "platform/offscreen.h"

#include <stdexcept>

#include <SDL_image.h>

namespace plinkadoo {

Offscreen::Offscreen(Size pixels, SystemFont& font)
    : bitmap_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 32,
                                             SDL_PIXELFORMAT_XRGB8888)),
      painter_([this] { return bitmap_.get(); }, font) {
    required(bitmap_.get(), "cannot draw the screen");
}

void Offscreen::paint(const Engine& engine) {
    // Whole every time, as the measure of what the window shows.
    painter_.redrawAll();
    painter_.paint(engine);
}

Color Offscreen::pixel(int x, int y) const {
    SDL_Color found{};
    SDL_GetRGB(static_cast<const Uint32*>(bitmap_->pixels)[y * bitmap_->w + x], bitmap_->format, &found.r, &found.g,
               &found.b);
    return {found.r / 255.0, found.g / 255.0, found.b / 255.0};
}

void Offscreen::savePng(const std::filesystem::path& file) const {
    // Closed by hand: a full disk may show only then, and IMG_SavePNG would not say.
    SDL_RWops* out = required(SDL_RWFromFile(file.c_str(), "wb"), "cannot write " + file.string());
    const bool written = IMG_SavePNG_RW(bitmap_.get(), out, 0) == 0 && SDL_RWseek(out, 0, RW_SEEK_END) > 0;
    if (SDL_RWclose(out) != 0 || !written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace plinkadoo
