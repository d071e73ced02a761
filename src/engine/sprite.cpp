/*
 * Turns sheet descriptions into frames and plays sequences of them. Two kinds of table end up as
 * the same list, from which a sheet makes its frames and a set collects them. A sprite stores only
 * how long it has played; the frame to show, and so its size, is worked out from that whenever
 * asked. A sequence must be prepared before the first frame is asked for.
 */
#include "engine/sprite.h"

#include <algorithm>

namespace plinkadoo {

FrameList toFrameList(const SheetTable& table) {
    FrameList list{.sheet = {table.sheetContentWidth, table.sheetContentHeight}};
    for (const FrameRecord& frame : table.frames) {
        list.frames.push_back({.textureRect = {frame.x, frame.y, frame.width, frame.height},
                               .spriteColorRect = {frame.sourceX, frame.sourceY, frame.width, frame.height},
                               .spriteSourceSize = {frame.sourceWidth, frame.sourceHeight}});
    }
    return list;
}

ImageSheet::ImageSheet(const std::string& file, const FrameList& list) {
    for (const SpriteFrameRecord& frame : list.frames) {
        // Trimming may cut the sides unevenly. With a source 100 wide and a remaining part 60 wide
        // at x 10, the part's centre is 40 and the displacement -10.
        const Vec middle{frame.spriteSourceSize.width / 2, frame.spriteSourceSize.height / 2};
        frames_.push_back({.picture = {file, frame.textureRect.size()},
                           .region = frame.textureRect,
                           .sheet = list.sheet,
                           .displacement = frame.spriteTrimmed ? frame.spriteColorRect.centre() - middle : Vec{},
                           .turned = frame.textureRotated});
    }
}

SpriteSet& SpriteSet::addFrames(const ImageSheet& sheet, const std::vector<int>& numbers) {
    for (const int number : numbers) frames.push_back(sheet.frame(number));
    return *this;
}

SpriteSet& SpriteSet::addSequence(const std::string& name, const Sequence& sequence) {
    sequences[name] = sequence;
    return *this;
}

Sprite::Sprite(Display display, SpriteSet set) : DisplayObject(display), set_(std::move(set)) {
    std::string checked;
    for (const SpriteFrame& frame : set_.frames) {
        // Neighbouring frames mostly share a file, so only a change of name leads to another
        // check.
        if (frame.picture.file != checked) display.resources.expect(checked = frame.picture.file);
    }
}

void Sprite::prepare(const std::string& sequence) {
    // Throws std::out_of_range for an unknown name.
    sequence_ = set_.sequences.at(sequence);
    playing_ = false;
    played_ = {};
}

void Sprite::play() {
    playing_ = true;
    // Dates the start back by the time already played, so playing resumes where it stopped. With
    // 300 ms played at 5000, the start becomes 4700.
    started_ = display().clock.now() - played_;
}

void Sprite::play(const std::string& sequence) {
    prepare(sequence);
    play();
}

const SpriteFrame& Sprite::frame() const {
    // With 4 frames in a cycle of 800 ms, 500 ms gives step 2. At 900 ms the step is 4, which
    // wraps to 0 if repeating forever and otherwise stays at 3, the last frame.
    const std::int64_t steps = played_ * sequence_.count / sequence_.cycle;
    const std::int64_t count = sequence_.count;
    const std::int64_t step = sequence_.repeat == Repeat::forever ? steps % count : std::min(steps, count - 1);
    // Sequences count their first frame from 1.
    return set_.frames.at(sequence_.first - 1 + step);
}

Size Sprite::size() const {
    const Size onSheet = frame().picture.size;
    return frame().turned ? Size{onSheet.height, onSheet.width} : onSheet;
}

void Sprite::animate() {
    DisplayObject::animate();
    if (playing_) played_ = display().clock.now() - started_;
}

void Sprite::paint(Canvas& canvas, const Transform& at) const {
    const SpriteFrame& shown = frame();
    // A quarter turn exchanges the axes that the scale acts on.
    Transform upright = at * Transform{.rotation = shown.turned ? -90.0 : 0.0};
    if (shown.turned) std::swap(upright.scale.x, upright.scale.y);
    const auto [x, y, width, height] = shown.region;
    const auto [sheetWidth, sheetHeight] = shown.sheet;
    // As fractions of the sheet: x 64 on a sheet 256 wide becomes 0.25.
    const Bounds part{x / sheetWidth, y / sheetHeight, width / sheetWidth, height / sheetHeight};
    canvas.drawPicture(shown.picture, {.region = part}, upright);
}

}  // namespace plinkadoo
