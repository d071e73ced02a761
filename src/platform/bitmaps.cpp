#include "platform/bitmaps.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include <SDL_image.h>

namespace plinkadoo {
namespace {

/// The byte order that every renderer takes without converting.
constexpr SDL_PixelFormatEnum pixelFormat = SDL_PIXELFORMAT_BGRA32;
struct Pixel {
    std::uint8_t blue, green, red, alpha;
};

Surface blank(int width, int height) {
    return Surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat)};
}

inline Pixel& pixelAt(const SDL_Surface& bitmap, int x, int y) {
    return static_cast<Pixel*>(
        bitmap.pixels)[std::clamp(y, 0, bitmap.h - 1) * bitmap.w + std::clamp(x, 0, bitmap.w - 1)];
}

Surface halved(const SDL_Surface& whole) {
    Surface half = blank((whole.w + 1) / 2, (whole.h + 1) / 2);
    for (int y = 0; half && y < half->h; ++y) {
        for (int x = 0; x < half->w; ++x) {
            int blue = 0, green = 0, red = 0, alpha = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel pixel = pixelAt(whole, 2 * x + corner % 2, 2 * y + corner / 2);
                blue += pixel.blue * pixel.alpha;
                green += pixel.green * pixel.alpha;
                red += pixel.red * pixel.alpha;
                alpha += pixel.alpha;
            }
            const auto mean = [](int sum, int weight) { return static_cast<std::uint8_t>(sum / std::max(weight, 1)); };
            pixelAt(*half, x, y) = {mean(blue, alpha), mean(green, alpha), mean(red, alpha), mean(alpha, 4)};
        }
    }
    return half;
}

/// Gives clear pixels the colour of a neighbour, or filtering would draw their black in as a dark fringe.
void bleedEdges(const SDL_Surface& bitmap) {
    for (int y = 0; y < bitmap.h; ++y) {
        for (int x = 0; x < bitmap.w; ++x) {
            Pixel& pixel = pixelAt(bitmap, x, y);
            if (pixel.alpha > 0) continue;
            for (const auto [dx, dy] : {SDL_Point{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const Pixel neighbour = pixelAt(bitmap, x + dx, y + dy);
                if (neighbour.alpha > 0) pixel = {neighbour.blue, neighbour.green, neighbour.red, 0};
            }
        }
    }
}

}  // namespace

Surface loadBitmap(const std::filesystem::path& file, const std::optional<Bounds>& part) {
    const Surface loaded{IMG_Load(file.c_str())};
    if (!loaded) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(loaded.get(), &blend);
    const bool opaque = blend == SDL_BLENDMODE_NONE && !SDL_HasColorKey(loaded.get());

    const Bounds share = part.value_or(Bounds{0, 0, 1, 1});
    const auto edge = [](double fraction, int pixels) { return static_cast<int>(std::lround(fraction * pixels)); };
    const int left = edge(share.x, loaded->w);
    const int top = edge(share.y, loaded->h);
    const SDL_Rect wanted{left, top, edge(share.x + share.width, loaded->w) - left,
                          edge(share.y + share.height, loaded->h) - top};
    Surface bitmap = blank(wanted.w, wanted.h);
    if (!bitmap) return nullptr;
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), &wanted, bitmap.get(), nullptr);

    if (opaque) SDL_SetSurfaceBlendMode(bitmap.get(), SDL_BLENDMODE_NONE);
    return bitmap;
}

Surface shrunk(Surface bitmap, int halvings) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (bitmap) SDL_GetSurfaceBlendMode(bitmap.get(), &blend);
    for (; bitmap && halvings > 0; --halvings) bitmap = halved(*bitmap);
    if (bitmap && blend != SDL_BLENDMODE_NONE) bleedEdges(*bitmap);
    if (bitmap) SDL_SetSurfaceBlendMode(bitmap.get(), blend);
    return bitmap;
}

bool isOpaque(SDL_Surface& bitmap) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(&bitmap, &blend);
    return blend == SDL_BLENDMODE_NONE;
}

Pixels toPixels(SDL_Surface& bitmap, bool opaque) {
    Surface converted;
    const SDL_Surface* source = &bitmap;
    if (bitmap.format->format != pixelFormat) {
        converted.reset(SDL_ConvertSurfaceFormat(&bitmap, pixelFormat, 0));
        if (!converted) return nullptr;
        source = converted.get();
    }
    const int width = source->w, height = source->h;
    const auto row = [&](int y) {
        return std::span{reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(source->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * source->pitch),
                         static_cast<std::size_t>(width)};
    };
    const auto isWhite = [](Pixel pixel) {
        return pixel.alpha == 0 || (pixel.red == 255 && pixel.green == 255 && pixel.blue == 255);
    };
    bool white = !opaque;
    for (int y = 0; white && y < height; ++y) white = std::ranges::all_of(row(y), isWhite);

    // Straight into pixman's own pixels, in one pass: a backdrop has millions.
    const pixman_format_code_t format = white ? PIXMAN_a8 : opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    Pixels pixels{pixman_image_create_bits(format, width, height, nullptr, 0)};
    if (!pixels) return nullptr;
    auto* const data = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(pixels.get()));
    const int stride = pixman_image_get_stride(pixels.get());
    if (white) {
        for (int y = 0; y < height; ++y) {
            std::ranges::transform(row(y), data + static_cast<std::ptrdiff_t>(y) * stride,
                                   [](Pixel pixel) { return pixel.alpha; });
        }
    } else if (opaque) {
        SDL_ConvertPixels(width, height, pixelFormat, source->pixels, source->pitch, SDL_PIXELFORMAT_ARGB8888, data,
                          stride);
    } else {
        SDL_PremultiplyAlpha(width, height, pixelFormat, source->pixels, source->pitch, SDL_PIXELFORMAT_ARGB8888, data,
                             stride);
    }
    return pixels;
}

Surface rectBitmap(Size size, const RectStyle& style, double pixelsPerUnit) {
    const auto extent = [&](double length) {
        return static_cast<int>(std::ceil((length + style.strokeWidth) * pixelsPerUnit)) + 2;
    };
    Surface bitmap = blank(extent(size.width), extent(size.height));
    const double radius = style.cornerRadius * pixelsPerUnit;
    const double halfStroke = style.strokeWidth / 2 * pixelsPerUnit;
    const Color edge = halfStroke > 0 ? style.stroke : style.fill;
    const auto coverage = [](double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); };

    for (int y = 0; bitmap && y < bitmap->h; ++y) {
        for (int x = 0; x < bitmap->w; ++x) {
            // The pixel's distance from the rounded outline, negative inside.
            const double dx = std::abs(x + 0.5 - bitmap->w / 2.0) - size.width / 2 * pixelsPerUnit + radius;
            const double dy = std::abs(y + 0.5 - bitmap->h / 2.0) - size.height / 2 * pixelsPerUnit + radius;
            const double distance = (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - radius;
            const double filled = coverage(distance + halfStroke);
            const auto mixed = [&](double Color::*part) {
                return toByte(std::lerp(edge.*part, style.fill.*part, filled));
            };
            pixelAt(*bitmap, x, y) = {mixed(&Color::blue), mixed(&Color::green), mixed(&Color::red),
                                      toByte(coverage(distance - halfStroke))};
        }
    }
    return bitmap;
}

}  // namespace plinkadoo
