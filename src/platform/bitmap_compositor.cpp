/*
 * Draws the stamps into the memory of an SDL surface with pixman, within the region that has to be
 * redrawn. A redraw blackens that region, clips the target to it and puts the stamps down in
 * order, as filled boxes, pictures, turned copies or layers. Runs of soft lights go by way of a
 * layer of half the resolution where that pays. Turned copies and the first layers are kept for
 * the next redraw. The functions that draw expect the target's clip region to be set to the area
 * passed along with it.
 */
#include "platform/bitmap_compositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/region.h"

namespace plinkadoo {
namespace {

/// Sets every pixel of the region to the colour.
void fill(pixman_image_t& image, const pixman_region32_t& region, pixman_color_t color) {
    const auto boxes = boxesOf(region);
    // The source operator replaces alpha as well, so a colour of all zeros clears a layer to
    // transparent.
    pixman_image_fill_boxes(PIXMAN_OP_SRC, &image, &color, static_cast<int>(boxes.size()), boxes.data());
}

// The edges are rounded, not the width, so that places that share an edge still meet: x 10.4 and
// width 5.2 give 10 to 16, a width of 6, where 5.2 alone would round to 5.
SDL_Rect rounded(const SDL_FRect& place) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = whole(place.x), y = whole(place.y);
    return {x, y, whole(place.x + place.w) - x, whole(place.y + place.h) - y};
}

/// The box around a place turned about its centre, with a pixel to spare for the filter.
SDL_Rect turned(const SDL_FRect& place, double rotation) {
    const double turn = rotation * std::numbers::pi / 180;
    const double cos = std::abs(std::cos(turn)), sin = std::abs(std::sin(turn));
    // The box of a turned rectangle takes a share of both sides: 100 by 50 turned by 90 degrees
    // needs 50 by 100.
    const double width = place.w * cos + place.h * sin, height = place.w * sin + place.h * cos;
    const double cx = place.x + place.w / 2.0, cy = place.y + place.h / 2.0;
    const int left = static_cast<int>(std::floor(cx - width / 2)) - 1;
    const int top = static_cast<int>(std::floor(cy - height / 2)) - 1;
    return {left, top, static_cast<int>(std::ceil(cx + width / 2)) + 1 - left,
            static_cast<int>(std::ceil(cy + height / 2)) + 1 - top};
}

/// What a picture that is not a layer covers: exactly its place, and no more, unless it is turned.
SDL_Rect pictureReach(const Stamp& stamp) {
    return stamp.rotation == 0 ? rounded(stamp.place) : turned(stamp.place, stamp.rotation);
}

/// Finds what the pictures reach within the area, and returns how many pixels they cover, once for each picture.
double reachedBy(std::span<const Stamp> stamps, const pixman_region32_t& area, Region& reached) {
    const SDL_Rect bounds = extentsOf(area);
    std::vector<pixman_box32_t> reaches;
    double covered = 0;
    for (const Stamp& stamp : stamps) {
        const SDL_Rect reach = pictureReach(stamp);
        SDL_Rect box{};
        if (!SDL_IntersectRect(&reach, &bounds, &box)) continue;
        // Pixels under two pictures count twice here but once in the region: two pictures of 10 by
        // 10 in the same place give 200 covered and an area of 100.
        covered += static_cast<double>(box.w) * box.h;
        reaches.push_back({box.x, box.y, box.x + box.w, box.y + box.h});
    }
    const Region all{reaches};
    pixman_region32_intersect(&reached.region, &all.region, &area);
    return covered;
}

/// Magnifies what was drawn at half the resolution onto the target, within what the pictures reached, which the
/// target's clip region holds for a while.
void magnifyHalf(pixman_image_t& half, Region& reached, pixman_image_t& target, pixman_region32_t& area) {
    // A pixman transform leads from the target to the source, so magnifying twice takes a scale of
    // 0.5: column 200 of the target reads column 100 of the half.
    pixman_transform_t toHalf{};
    pixman_transform_init_scale(&toHalf, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
    pixman_image_set_transform(&half, &toHalf);
    pixman_image_set_filter(&half, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    const SDL_Rect whole = reached.extents();
    pixman_image_set_clip_region32(&target, &reached.region);
    pixman_image_composite32(PIXMAN_OP_OVER, &half, nullptr, &target, whole.x, whole.y, 0, 0, whole.x, whole.y, whole.w,
                             whole.h);
    pixman_image_set_clip_region32(&target, &area);
    pixman_image_set_transform(&half, nullptr);
}

/// With the alpha multiplied in, in pixman's sixteen bits.
pixman_color_t premultiplied(SDL_Color color, Uint8 alpha = 255) {
    // The factor 257 spreads 0 to 255 over 0 to 65535. Red 200 at alpha 128 gives 200 * 128 * 257
    // / 255 = 25800, with an alpha of 32896.
    const auto part = [&](Uint8 value) { return static_cast<std::uint16_t>(value * alpha * 257 / 255); };
    return {part(color.r), part(color.g), part(color.b), part(255)};
}

pixman_format_code_t pixelFormat(Uint32 sdlFormat) {
    switch (sdlFormat) {
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_XBGR8888: return PIXMAN_x8b8g8r8;
        case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
        default: return PIXMAN_x8r8g8b8;
    }
}

Pixels solid(pixman_color_t color, bool perChannel = false) {
    Pixels fill{pixman_image_create_solid_fill(&color)};
    // With component alpha, a mask's red, green and blue scale the matching channels of the
    // source; without it, the mask's alpha scales them alike.
    pixman_image_set_component_alpha(fill.get(), perChannel);
    return fill;
}

Pixels fadeBy(Uint8 alpha) {
    return solid({0, 0, 0, static_cast<std::uint16_t>(alpha * 257)});
}

bool isAlphaOnly(pixman_image_t* pixels) {
    return pixman_image_get_format(pixels) == PIXMAN_a8;
}

int widthOf(pixman_image_t* pixels) {
    return pixman_image_get_width(pixels);
}

int heightOf(pixman_image_t* pixels) {
    return pixman_image_get_height(pixels);
}

/// Maps the screen onto the picture: from the place's centre, turned back, unmirrored and unscaled.
pixman_f_transform towardsPictureExactly(const Stamp& stamp, int width, int height) {
    // The matrix tells where in the picture to read for a target pixel, the inverse of how the
    // stamp is placed. A picture 100 wide on a place 200 wide gives a scale of 0.5, and a flip
    // makes the scale negative. The last column makes the two centres meet, whatever the turn.
    const auto& [_, pixels, place, color, opaque, rotation, flip, layer] = stamp;
    const double turn = rotation * std::numbers::pi / 180;
    const double cos = std::cos(turn), sin = std::sin(turn);
    const double sx = width / place.w * ((flip & SDL_FLIP_HORIZONTAL) != 0 ? -1 : 1);
    const double sy = height / place.h * ((flip & SDL_FLIP_VERTICAL) != 0 ? -1 : 1);
    const double cx = place.x + place.w / 2.0, cy = place.y + place.h / 2.0;
    return {{{sx * cos, sx * sin, width / 2.0 - sx * (cos * cx + sin * cy)},
             {-sy * sin, sy * cos, height / 2.0 - sy * (cos * cy - sin * cx)},
             {0, 0, 1}}};
}

pixman_transform_t towardsPicture(const Stamp& stamp, int width, int height) {
    const pixman_f_transform matrix = towardsPictureExactly(stamp, width, height);
    pixman_transform_t fixed{};
    pixman_transform_from_pixman_f_transform(&fixed, &matrix);
    return fixed;
}

bool isQuarter(double rotation) {
    return std::fmod(rotation, 90) == 0;
}

/// Turns the stamp's picture onto a clear copy with room for it turned, about the copy's centre.
void turnOnto(const Stamp& stamp, pixman_image_t& copy) {
    pixman_image_t* const pixels = stamp.pixels;
    const int width = widthOf(pixels), height = heightOf(pixels);
    const int turnedWidth = widthOf(&copy), turnedHeight = heightOf(&copy);
    Stamp onCopy = stamp;
    // The picture lies in the middle of the copy at its own size, so the matrix turns and mirrors
    // it without scaling. The stamp's scale is applied when the copy is put down.
    onCopy.place = {(turnedWidth - width) / 2.0F, (turnedHeight - height) / 2.0F, 1.0F * width, 1.0F * height};
    const bool quarter = isQuarter(stamp.rotation);
    if (isAlphaOnly(pixels) && !quarter) return turnAlpha(*pixels, copy, towardsPictureExactly(onCopy, width, height));
    const pixman_transform_t toPicture = towardsPicture(onCopy, width, height);
    pixman_image_set_transform(pixels, &toPicture);
    pixman_image_set_filter(pixels, quarter ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(pixels, PIXMAN_REPEAT_NONE);
    pixman_image_composite32(PIXMAN_OP_SRC, pixels, nullptr, &copy, 0, 0, 0, 0, 0, 0, turnedWidth, turnedHeight);
    // A later tint in paintOf reads the picture without setting a transform, so one left behind
    // here would turn what it reads.
    pixman_image_set_transform(pixels, nullptr);
}

}  // namespace

// A layer's pixels, as large as the screen and in its coordinates. Pixels outside the drawn region
// may be out of date, and are drawn again before they are used.
struct BitmapCompositor::KeptLayer {
    Pixels pixels;
    /// What was drawn on it, and where it holds that.
    std::vector<Stamp> stamps;
    Region drawn;
};

BitmapCompositor::BitmapCompositor(std::function<SDL_Surface*()> screen) : bitmap_(std::move(screen)) {}

BitmapCompositor::~BitmapCompositor() = default;

SDL_Rect BitmapCompositor::screen() const {
    const SDL_Surface* bitmap = bitmap_();
    return bitmap ? SDL_Rect{0, 0, bitmap->w, bitmap->h} : SDL_Rect{};
}

void BitmapCompositor::forget() {
    Compositor::forget();
    // Turned copies are found by the address of their picture, which a different picture may have
    // later on.
    turns_.clear();
    keptLayers_.clear();
    passingLayers_.clear();
}

std::vector<SDL_Rect> BitmapCompositor::redraw(Region& area, bool afresh) {
    SDL_Surface* bitmap = bitmap_();
    if (!bitmap) return {};
    // The image wraps the surface's own memory: drawing on it is drawing on the surface, and
    // freeing it leaves that memory alone.
    const Pixels target{pixman_image_create_bits(pixelFormat(bitmap->format->format), bitmap->w, bitmap->h,
                                                 static_cast<std::uint32_t*>(bitmap->pixels), bitmap->pitch)};
    if (!target) return {};
    const SDL_Rect& screen = drawnScreen();
    if (afresh) {
        const pixman_color_t black{0, 0, 0, 0xffff};
        const pixman_box32_t whole{0, 0, screen.w, screen.h};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target.get(), &black, 1, &whole);
    }
    if (pixman_region32_not_empty(&area.region)) redraw(*target, area.region);
    return afresh ? std::vector{screen} : area.rects();
}

void BitmapCompositor::redraw(pixman_image_t& target, pixman_region32_t& area) {
    fill(target, area, {0, 0, 0, 0xffff});
    pixman_image_set_clip_region32(&target, &area);
    // Copies that this redraw does not need go.
    earlierTurns_ = std::exchange(turns_, {});
    // The numbers go by the addresses of the stamps, so the list has to stay as it is until the
    // drawing is done.
    layerOrder_.clear();
    numberLayers(stamps());
    // Layers that this redraw does not have go.
    keptLayers_.resize(std::min(layerOrder_.size(), mostKeptLayers));
    putAll(stamps(), target, area, 0);
    earlierTurns_.clear();
    pixman_image_set_clip_region32(&target, nullptr);
}

// Numbers the layers depth first, a parent before what it holds: a layer with another inside it
// gets 0, the inner one 1, and the next layer beside the first 2. While that order lasts, a layer
// finds its own kept pixels again.
void BitmapCompositor::numberLayers(const std::vector<Stamp>& stamps) {
    for (const Stamp& stamp : stamps) {
        if (stamp.pixels || stamp.layer.empty()) continue;
        layerOrder_.emplace(&stamp, layerOrder_.size());
        numberLayers(stamp.layer);
    }
}

// Keeps the order of the stamps while it looks for two or more soft lights in a row. If stamps 3
// to 6 are such a run, first is 3 and end is 7, and putSoftly either takes the four together or
// leaves them to be put one by one.
void BitmapCompositor::putAll(const std::vector<Stamp>& stamps, pixman_image_t& target, pixman_region32_t& area,
                              std::size_t depth) {
    for (std::size_t first = 0; first < stamps.size();) {
        std::size_t end = first;
        while (end < stamps.size() && isSoftLight(stamps[end])) ++end;
        if (end - first >= 2 && putSoftly(std::span{stamps}.subspan(first, end - first), target, area, depth)) {
            first = end;
            continue;
        }
        // A run that does not pay is put down as it stands, not tried again one stamp shorter.
        for (end = std::max(end, first + 1); first < end; ++first) put(stamps[first], target, area, depth);
    }
}

// Draws the stamps together on the half layer and magnifies them onto the target in one go.
// Returns false, with nothing drawn, if too little overlaps or there is no half layer: with 1000
// pixels reached, 2000 covered is enough and 1999 is not.
bool BitmapCompositor::putSoftly(std::span<const Stamp> stamps, pixman_image_t& target, pixman_region32_t& area,
                                 std::size_t depth) {
    Region reached;
    const double covered = reachedBy(stamps, area, reached);
    // Where the pictures lie on one another less than twice over, magnifying the half that they were drawn on would
    // cost more than it saves.
    pixman_image_t* const half = covered < 2 * reached.area() ? nullptr : halfLayer();
    if (!half) return false;
    Region halfArea{halved(reached.region)};
    halfArea.cut({0, 0, widthOf(half), heightOf(half)});
    // The layer may still hold the run before this one.
    fill(*half, halfArea.region, {});
    pixman_image_set_clip_region32(half, &halfArea.region);
    for (const Stamp& stamp : stamps) {
        Stamp halved = stamp;
        halved.place = {stamp.place.x / 2, stamp.place.y / 2, stamp.place.w / 2, stamp.place.h / 2};
        put(halved, *half, halfArea.region, depth);
    }
    pixman_image_set_clip_region32(half, nullptr);
    magnifyHalf(*half, reached, target, area);
    return true;
}

pixman_image_t* BitmapCompositor::halfLayer() {
    const SDL_Rect& screen = drawnScreen();
    // Odd sizes are rounded up, and one more is added for the filter: a screen 1080 wide gets 541
    // columns, as the centre of its last pixel falls on 539.75 and is blended from columns 539 and
    // 540.
    const int width = (screen.w + 1) / 2 + 1, height = (screen.h + 1) / 2 + 1;
    if (!halfLayer_ || widthOf(halfLayer_.get()) != width || heightOf(halfLayer_.get()) != height) {
        halfLayer_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0));
    }
    return halfLayer_.get();
}

// Leaves out a stamp that does not reach the area, and sends the others the way that fits them.
// The box is cut to the area's extents alone; the target's clip region holds the drawing to the
// area itself.
void BitmapCompositor::put(const Stamp& stamp, pixman_image_t& target, pixman_region32_t& area, std::size_t depth) {
    const auto& [_, pixels, place, color, opaque, rotation, flip, layer] = stamp;
    const SDL_Rect bounds = extentsOf(area);
    const SDL_Rect reach = !layer.empty() ? stamp.reach() : pictureReach(stamp);
    SDL_Rect box{};
    if (!SDL_IntersectRect(&reach, &bounds, &box)) return;
    if (!pixels && !layer.empty()) return putLayer(stamp, target, area, depth);
    if (pixels && rotation != 0 && (isQuarter(rotation) || turnsOnce(stamp))) {
        return putTurned(stamp, target, area, depth);
    }
    if (pixels) return putPicture(stamp, target, box);
    const pixman_color_t fill = premultiplied(color, color.a);
    const pixman_box32_t corners{box.x, box.y, box.x + box.w, box.y + box.h};
    pixman_image_fill_boxes(color.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, &target, &fill, 1, &corners);
}

void BitmapCompositor::putPicture(const Stamp& stamp, pixman_image_t& target, const SDL_Rect& box) {
    const auto& [_, pixels, place, color, opaque, rotation, flip, layer] = stamp;
    const int width = widthOf(pixels), height = heightOf(pixels);
    const bool exact = rotation == 0 && flip == SDL_FLIP_NONE && place.w == width && place.h == height;
    const Paint paint = paintOf(stamp, exact);
    const pixman_transform_t toPicture = towardsPicture(stamp, width, height);
    pixman_image_set_transform(paint.source, exact ? nullptr : &toPicture);
    pixman_image_set_filter(paint.source, exact ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Beyond its edge a turned picture is clear; one that is not is clamped to its edge, which it ends at.
    pixman_image_set_repeat(paint.source, rotation == 0 ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    // Without a transform the offset into the picture is worked out here: a box that starts at 130
    // on a picture placed at 100 reads from column 30. With one, the matrix starts from target
    // coordinates.
    const int sourceX = exact ? box.x - static_cast<int>(place.x) : box.x;
    const int sourceY = exact ? box.y - static_cast<int>(place.y) : box.y;
    if (paint.through) {
        pixman_image_composite32(PIXMAN_OP_OVER, paint.through.get(), paint.source, &target, 0, 0, sourceX, sourceY,
                                 box.x, box.y, box.w, box.h);
    } else {
        pixman_image_composite32(stamp.coversBeneath() ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, paint.source, paint.fade.get(),
                                 &target, sourceX, sourceY, 0, 0, box.x, box.y, box.w, box.h);
    }
    // The source may be the stamp's own picture, which other stamps can share.
    pixman_image_set_transform(paint.source, nullptr);
}

// Chooses what to composite and through which mask. A tinted image lies in tinted_, which the next
// tint overwrites, so a Paint has to be used before another is made.
BitmapCompositor::Paint BitmapCompositor::paintOf(const Stamp& stamp, bool exact) {
    const auto& [_, pixels, place, color, opaque, rotation, flip, layer] = stamp;
    const int width = widthOf(pixels), height = heightOf(pixels);
    Paint paint{.source = pixels};
    const auto tint = [&](pixman_image_t* colour, pixman_image_t* mask) {
        tinted_.resize(static_cast<std::size_t>(width) * height);
        paint.tinted.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, tinted_.data(), width * 4));
        pixman_image_composite32(PIXMAN_OP_SRC, colour, mask, paint.tinted.get(), 0, 0, 0, 0, 0, 0, width, height);
        paint.source = paint.tinted.get();
    };
    // A picture of 100 by 100 drawn at 50 by 50 covers 2500 pixels, fewer than its own 10000, so
    // the colour is drawn through it; at 200 by 200 it is tinted first.
    if (isAlphaOnly(pixels) && (exact || place.w * place.h < width * height)) {
        // Only the alpha is kept of a white picture: its tint is drawn through it.
        paint.through = solid(premultiplied(color, color.a));
    } else if (isAlphaOnly(pixels)) {
        // Magnified, it is tinted at its own size first, since pixman scales a picture with the processor's vector
        // instructions, but not a picture drawn through as a mask. Shrunk, it has more pixels to tint than it covers.
        tint(solid(premultiplied(color, color.a)).get(), pixels);
    } else if (color.r != 255 || color.g != 255 || color.b != 255) {
        // Tinted and faded once, at the picture's own size, then put down as it stands.
        tint(pixels, solid(premultiplied(color, color.a), true).get());
    } else if (color.a != 255) {
        paint.fade = fadeBy(color.a);
    }
    return paint;
}

// Puts the turned copy down as an upright picture. An alpha-only copy is first cut down to what
// shows at the stamp's alpha, which may be nothing.
void BitmapCompositor::putTurned(const Stamp& stamp, pixman_image_t& target, pixman_region32_t& area,
                                 std::size_t depth) {
    const Turned* const turned = turnedCopy(stamp);
    if (!turned) return;
    pixman_image_t* copy = turned->pixels.get();
    const int turnedWidth = widthOf(copy), turnedHeight = heightOf(copy);
    SDL_Rect part{0, 0, turnedWidth, turnedHeight};
    Pixels seen;
    if (turned->peaks) {
        const std::optional<SDL_Rect> shows = seenPart(*turned->peaks, stamp.color.a);
        if (!shows) return;
        part = *shows;
        const int stride = pixman_image_get_stride(copy);
        // The part is a view into the copy's memory, one byte to a pixel, and keeps the copy's
        // stride so that its rows stay in step: column 3 of row 2 with a stride of 64 is byte 131.
        auto* const bytes = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(copy)) +
                            static_cast<std::ptrdiff_t>(part.y) * stride + part.x;
        seen.reset(
            pixman_image_create_bits(PIXMAN_a8, part.w, part.h, reinterpret_cast<std::uint32_t*>(bytes), stride));
        if (!seen) return;
        copy = seen.get();
    }

    const auto [x, y, scaleX, scaleY] = uprightPlace(stamp, {turnedWidth, turnedHeight});
    Stamp upright = stamp;
    upright.pixels = copy;
    upright.place = {x + part.x * scaleX, y + part.y * scaleY, part.w * scaleX, part.h * scaleY};
    // The copy holds the turn and the flip already. With a quarter turn left on, put would come
    // straight back here.
    upright.rotation = 0;
    upright.flip = SDL_FLIP_NONE;
    put(upright, target, area, depth);
}

// The key leaves out size and colour, so one copy serves stamps of the same picture and turn at
// different scales and tints. A copy from the redraw before is moved across without being drawn
// again.
const BitmapCompositor::Turned* BitmapCompositor::turnedCopy(const Stamp& stamp) {
    const std::tuple key{stamp.pixels, stamp.rotation, stamp.flip};
    if (const auto found = earlierTurns_.find(key); found != earlierTurns_.end()) {
        turns_.insert(earlierTurns_.extract(found));
    }
    Turned& turned = turns_[key];
    if (turned.pixels) return &turned;
    const SDL_Point size = turnedSize(widthOf(stamp.pixels), heightOf(stamp.pixels), stamp.rotation);
    turned.pixels.reset(pixman_image_create_bits(pixman_image_get_format(stamp.pixels), size.x, size.y, nullptr, 0));
    if (!turned.pixels) return nullptr;
    turnOnto(stamp, *turned.pixels);
    if (isAlphaOnly(stamp.pixels)) turned.peaks.emplace(*turned.pixels);
    return &turned;
}

// Brings the kept layer up to date where the area needs it, then lays it on the target. If the
// layer holds columns 0 to 99, columns 40 to 59 have changed and the area asks for 45 to 79, then
// 45 to 59 are redrawn. Columns 40 to 44 no longer count as drawn, and wait until an area asks for
// them.
void BitmapCompositor::putLayer(const Stamp& stamp, pixman_image_t& target, pixman_region32_t& area,
                                std::size_t depth) {
    KeptLayer* const kept = keptLayer(stamp, depth);
    if (!kept) return;
    pixman_image_t* const layer = kept->pixels.get();
    // Within what the layer is needed for, only where it does not hold its stamps yet is drawn again.
    Region inner{stamp.reach()};
    pixman_region32_intersect(&inner.region, &inner.region, &area);
    Region changed;
    addDifference(kept->stamps, stamp.layer, changed);
    Region held;
    pixman_region32_subtract(&held.region, &kept->drawn.region, &changed.region);
    Region redrawn;
    pixman_region32_subtract(&redrawn.region, &inner.region, &held.region);
    if (pixman_region32_not_empty(&redrawn.region)) {
        fill(*layer, redrawn.region, {});
        pixman_image_set_clip_region32(layer, &redrawn.region);
        // One level deeper, so that a layer inside this one does not get the passing layer that
        // this one is drawn on.
        putAll(stamp.layer, *layer, redrawn.region, depth + 1);
        pixman_image_set_clip_region32(layer, nullptr);
    }
    pixman_region32_union(&kept->drawn.region, &held.region, &redrawn.region);
    // The drawn region now leaves out what has changed and was not redrawn, so the new stamps hold
    // for the whole of it.
    kept->stamps = stamp.layer;

    const SDL_Rect box = inner.extents();
    // Fading the finished layer as a whole keeps its pictures from showing through one another,
    // and a change of its alpha alone redraws none of them.
    pixman_image_composite32(PIXMAN_OP_OVER, layer, fadeBy(stamp.color.a).get(), &target, box.x, box.y, 0, 0, box.x,
                             box.y, box.w, box.h);
}

BitmapCompositor::KeptLayer* BitmapCompositor::keptLayer(const Stamp& stamp, std::size_t depth) {
    // Beyond the first few, a layer is drawn whole each time, on one kept for its depth among layers.
    const std::size_t order = layerOrder_.at(&stamp);
    // Growing moves the pointers and not the layers, so one that an outer putLayer is drawing on
    // stays where it is.
    if (order >= mostKeptLayers && passingLayers_.size() <= depth) passingLayers_.resize(depth + 1);
    std::unique_ptr<KeptLayer>& kept = order < mostKeptLayers ? keptLayers_.at(order) : passingLayers_[depth];
    const SDL_Rect& screen = drawnScreen();
    // A new layer has no stamps and nothing drawn, so after a change of the screen's size it is
    // filled from the start.
    if (!kept || widthOf(kept->pixels.get()) != screen.w || heightOf(kept->pixels.get()) != screen.h) {
        kept = std::make_unique<KeptLayer>();
        kept->pixels.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, screen.w, screen.h, nullptr, 0));
    }
    if (order >= mostKeptLayers) pixman_region32_clear(&kept->drawn.region);
    return kept->pixels ? kept.get() : nullptr;
}

}  // namespace plinkadoo
