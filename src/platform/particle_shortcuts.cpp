/*
 * Works out, for pictures that pixman draws on the CPU, how to turn an alpha picture in advance
 * and how little of it needs drawing. A turned copy has its size from `turnedSize` and its pixels
 * from `turnAlpha`, and `uprightPlace` then stretches that size over the stamp without any
 * rotation. `Peaks` sums up a picture once, so that `seenPart` can find its visible part for any
 * tint alpha without reading the pixels again. Nothing is kept between calls.
 */
#include "platform/particle_shortcuts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/region.h"

namespace plinkadoo {
namespace {

/// A tint of alpha `alpha` drawn through a level of an alpha picture below this one leaves no level on the screen,
/// as pixman rounds.
int faintestSeen(std::uint8_t alpha) {
    constexpr int half = 128;
    // 128 / alpha rounded up, since a product below 128 rounds to nothing: at alpha 100 level 1
    // gives 100 and is lost, level 2 gives 200 and shows. Alpha must not be 0.
    return (half + alpha - 1) / alpha;
}

/// The first and the end of the stretch of peaks at the level or above, both 0 if there are none.
std::pair<int, int> stretchAtLeast(const std::vector<std::uint8_t>& peaks, int level) {
    const auto reaches = [level](std::uint8_t peak) { return peak >= level; };
    const auto first = std::ranges::find_if(peaks, reaches);
    if (first == peaks.end()) return {0, 0};
    const auto last = std::ranges::find_if(peaks.rbegin(), peaks.rend(), reaches);
    // Fainter peaks in between are kept: {0, 5, 0, 7, 0} at level 5 gives 1 and 4.
    return {static_cast<int>(first - peaks.begin()), static_cast<int>(peaks.rend() - last)};
}

/// The picture's alpha with a clear pixel all round, so that each of the four that a point is filtered from can be
/// read without a check.
std::vector<std::uint8_t> padded(pixman_image_t& picture) {
    const int width = pixman_image_get_width(&picture), height = pixman_image_get_height(&picture);
    const int stride = pixman_image_get_stride(&picture);
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(&picture));
    const int paddedWidth = width + 2;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(paddedWidth) * (height + 2));
    for (int y = 0; y < height; ++y) {
        // Row by row, because pixman's stride may be longer than the width.
        std::copy_n(bytes + static_cast<std::ptrdiff_t>(y) * stride, width,
                    padded.begin() + static_cast<std::ptrdiff_t>(y + 1) * paddedWidth + 1);
    }
    return padded;
}

}  // namespace

bool turnsOnce(const Stamp& stamp) {
    const int width = pixman_image_get_width(stamp.pixels), height = pixman_image_get_height(stamp.pixels);
    return pixman_image_get_format(stamp.pixels) == PIXMAN_a8 &&
           std::abs(stamp.place.w * height - stamp.place.h * width) <= 0.5F * width;
}

SDL_Point turnedSize(int width, int height, double rotation) {
    const bool quarter = std::fmod(rotation, 90) == 0;
    const double turn = rotation * std::numbers::pi / 180;
    const double cos = std::abs(std::cos(turn)), sin = std::abs(std::sin(turn));
    const auto side = [&](double extent) {
        // A quarter turn fits exactly, but its cosine is not quite 0, so it is rounded: 10 by 4
        // becomes 4 by 10. Other angles get a spare pixel on each side for the filtered edge: 10
        // by 10 at 45 degrees is 14.14, so 17.
        return quarter ? static_cast<int>(std::lround(extent)) : static_cast<int>(std::ceil(extent)) + 2;
    };
    return {side(width * cos + height * sin), side(width * sin + height * cos)};
}

Upright uprightPlace(const Stamp& stamp, SDL_Point turned) {
    const SDL_FRect& place = stamp.place;
    const int width = pixman_image_get_width(stamp.pixels), height = pixman_image_get_height(stamp.pixels);
    const bool across = std::fmod(stamp.rotation, 90) == 0 && std::fmod(std::abs(stamp.rotation), 180) == 90;
    // After a quarter turn the copy's width is the picture's height, so the scales change places
    // too. The copy keeps the centre of the place, about which the stamp would have turned.
    const float scaleX = across ? place.h / height : place.w / width;
    const float scaleY = across ? place.w / width : place.h / height;
    return {place.x + (place.w - turned.x * scaleX) / 2, place.y + (place.h - turned.y * scaleY) / 2, scaleX, scaleY};
}

// Both images must hold one byte a pixel, and the transform must be affine, as its third row is
// not read. Pixels of `onto` that fall outside the picture keep what they held.
void turnAlpha(pixman_image_t& picture, pixman_image_t& onto, const pixman_f_transform& towardsPicture) {
    const int width = pixman_image_get_width(&picture), height = pixman_image_get_height(&picture);
    const int paddedWidth = width + 2;
    const std::vector<std::uint8_t> source = padded(picture);
    const int ontoWidth = pixman_image_get_width(&onto), ontoHeight = pixman_image_get_height(&onto);
    const int ontoStride = pixman_image_get_stride(&onto);
    auto* const ontoBytes = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(&onto));
    const auto& m = towardsPicture.m;
    // In steps of 1/65536 of a pixel, from the centre of each pixel of the copy, less half a pixel for the filter.
    constexpr double unit = 65536;
    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * unit)); };
    const std::int64_t stepX = fixed(m[0][0]), stepY = fixed(m[1][0]);
    for (int y = 0; y < ontoHeight; ++y) {
        // Starting each row afresh keeps the rounding of the steps from adding up down the copy.
        std::int64_t px = fixed(m[0][0] * 0.5 + m[0][1] * (y + 0.5) + m[0][2] - 0.5);
        std::int64_t py = fixed(m[1][0] * 0.5 + m[1][1] * (y + 0.5) + m[1][2] - 0.5);
        std::uint8_t* const row = ontoBytes + static_cast<std::ptrdiff_t>(y) * ontoStride;
        for (int x = 0; x < ontoWidth; ++x, px += stepX, py += stepY) {
            const std::int64_t left = px >> 16, top = py >> 16;
            // The shift rounds down, so -0.25 gives left -1 and across 192. From -1 to width - 1,
            // both taps lie within the padding.
            if (left < -1 || left >= width || top < -1 || top >= height) continue;
            const auto across = static_cast<std::uint32_t>((px >> 8) & 0xff);
            const auto down = static_cast<std::uint32_t>((py >> 8) & 0xff);
            const std::uint8_t* const tap = source.data() + (top + 1) * paddedWidth + (left + 1);
            const std::uint32_t upper = tap[0] * (256 - across) + tap[1] * across;
            const std::uint32_t lower = tap[paddedWidth] * (256 - across) + tap[paddedWidth + 1] * across;
            // The four weights add up to 65536, so 32768 rounds to nearest and the result stays
            // within 255.
            row[x] = static_cast<std::uint8_t>((upper * (256 - down) + lower * down + 32768) >> 16);
        }
    }
}

Peaks::Peaks(pixman_image_t& picture) {
    const int width = pixman_image_get_width(&picture), height = pixman_image_get_height(&picture);
    const int stride = pixman_image_get_stride(&picture);
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(&picture));
    rows.assign(height, 0);
    columns.assign(width, 0);
    for (int y = 0; y < height; ++y) {
        const std::span row{bytes + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width)};
        rows[y] = *std::ranges::max_element(row);
        std::ranges::transform(row, columns, columns.begin(),
                               [](std::uint8_t a, std::uint8_t b) { return std::max(a, b); });
    }
}

std::optional<SDL_Rect> seenPart(const Peaks& peaks, std::uint8_t alpha) {
    if (alpha == 0) return std::nullopt;
    const auto [firstRow, endRow] = stretchAtLeast(peaks.rows, faintestSeen(alpha));
    const auto [firstColumn, endColumn] = stretchAtLeast(peaks.columns, faintestSeen(alpha));
    // Rows and columns are peaks of the same pixels, so if no row reaches the level, no column
    // does.
    if (firstRow == endRow) return std::nullopt;
    const int width = static_cast<int>(peaks.columns.size()), height = static_cast<int>(peaks.rows.size());
    // One more pixel on each side, since filtering spreads a seen pixel into its neighbours. The
    // left edge goes down to a whole 32-bit word, the unit of pixman's image data: columns 7 to 19
    // give left 4 and width 17.
    const int left = std::max(0, firstColumn - 1) & ~3, top = std::max(0, firstRow - 1);
    return SDL_Rect{left, top, std::min(width, endColumn + 1) - left, std::min(height, endRow + 1) - top};
}

bool isSoftLight(const Stamp& stamp) {
    constexpr float leastMagnified = 1.5F;
    if (!stamp.pixels || !stamp.layer.empty() || pixman_image_get_format(stamp.pixels) != PIXMAN_a8) return false;
    // An upright stamp may be stretched unevenly; only a turned one needs a single scale.
    if (stamp.rotation != 0 && !turnsOnce(stamp)) return false;
    return stamp.place.w >= leastMagnified * static_cast<float>(pixman_image_get_width(stamp.pixels)) &&
           stamp.place.h >= leastMagnified * static_cast<float>(pixman_image_get_height(stamp.pixels));
}

std::vector<pixman_box32_t> halved(const pixman_region32_t& region) {
    std::vector<pixman_box32_t> halves;
    for (const pixman_box32_t& box : boxesOf(region)) {
        // Rounded outwards, then grown by a pixel for filtering: 5 to 9 becomes 1 to 6. The boxes
        // may therefore overlap and start below 0.
        halves.push_back({(box.x1 >> 1) - 1, (box.y1 >> 1) - 1, ((box.x2 + 1) >> 1) + 1, ((box.y2 + 1) >> 1) + 1});
    }
    return halves;
}

}  // namespace plinkadoo
