#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/display.h"

namespace plinkadoo {

/// A frame's rectangle on its sheet, and where that was cut from its untrimmed source picture.
struct FrameRecord {
    double x, y, width, height;
    double sourceX, sourceY, sourceWidth, sourceHeight;
};

/// One way to describe an image sheet. Frames are numbered from 1.
struct SheetTable {
    std::vector<FrameRecord> frames;
    double sheetContentWidth = 0;
    double sheetContentHeight = 0;
};

struct SpriteFrameRecord {
    std::string name;
    /// Where the pixels lie on the sheet.
    Bounds textureRect;
    /// Where they stand in the untrimmed frame.
    Bounds spriteColorRect;
    Size spriteSourceSize;
    bool spriteTrimmed = true;
    /// The pixels lie on the sheet turned a quarter clockwise.
    bool textureRotated = false;
};

/// The other way to describe an image sheet. Frames are numbered from 1.
struct FrameList {
    std::vector<SpriteFrameRecord> frames;
    /// The sheet picture's content size, in the units of the frames.
    Size sheet;
};

FrameList toFrameList(const SheetTable& table);

/// One frame, ready to draw.
struct SpriteFrame {
    /// The sheet's file, at the frame's size on the sheet.
    Picture picture;
    Bounds region;
    /// The content size of the whole sheet.
    Size sheet;
    /// Of the drawn part from the middle of the untrimmed frame.
    Vec displacement;
    bool turned = false;
};

class ImageSheet {
public:
    ImageSheet(const std::string& file, const FrameList& list);
    ImageSheet(const std::string& file, const SheetTable& table) : ImageSheet(file, toFrameList(table)) {}

    const SpriteFrame& frame(int number) const { return frames_.at(number - 1); }

private:
    std::vector<SpriteFrame> frames_;
};

enum class Repeat { forever, once };

/// A run of a sprite set's frames. Played once, it stays on its last frame.
struct Sequence {
    int first = 1;
    int count = 1;
    Millis cycle = 1000ms;
    Repeat repeat = Repeat::forever;
};

/// The frames that a sprite draws from, numbered from 1, and the named sequences over them.
struct SpriteSet {
    /// Appends frames of a sheet, in any order and as often as wanted.
    SpriteSet& addFrames(const ImageSheet& sheet, const std::vector<int>& numbers);
    SpriteSet& addSequence(const std::string& name, const Sequence& sequence);

    std::vector<SpriteFrame> frames;
    std::map<std::string, Sequence> sequences;
};

/// Shows its set's first frame until a sequence is prepared.
class Sprite : public DisplayObject {
public:
    Sprite(Display display, SpriteSet set);

    /// Pauses on the sequence's first frame.
    void prepare(const std::string& sequence);
    void play();
    void play(const std::string& sequence);
    void pause() { playing_ = false; }

    const SpriteFrame& frame() const;
    Size size() const override;
    void animate() override;

private:
    Vec displacement() const override { return frame().displacement; }
    void paint(Canvas& canvas, const Transform& at) const override;

    SpriteSet set_;
    Sequence sequence_;
    bool playing_ = false;
    Ticks started_{0};
    Ticks played_{0};
};

}  // namespace plinkadoo
