/*
 * Holds the frame tables of two image sheets and looks frames up by name. Names map to frame
 * numbers that start at 1, while the frames themselves sit in a list that starts at 0.
 */
#include "data/frame_tables.h"

namespace plinkadoo {

// An unknown name gives an empty optional, not an exception.
std::optional<int> FrameTable::getFrameIndex(const std::string& name) const {
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional{found->second};
}

FrameList FrameTable::getSpriteSheetData() const {
    FrameList list = toFrameList(sheet);
    // Number 3 names the element at index 2. A number outside the sheet makes at() throw, so the
    // index and the frames must agree.
    for (const auto& [name, number] : frameIndex) list.frames.at(number - 1).name = name + ".png";
    return list;
}

// A frame's number is its place in this list, so adding or moving a row means renumbering the
// names below.
const FrameTable vibratorys{
    .sheet = {.frames = {{2, 260, 296, 84, 95, 178, 480, 320},
                         {2, 174, 296, 84, 95, 178, 480, 320},
                         {2, 88, 296, 84, 95, 178, 480, 320},
                         {2, 2, 296, 84, 95, 178, 480, 320}},
              .sheetContentWidth = 512,
              .sheetContentHeight = 512},
    .frameIndex = {{"vibratoryshakelg1", 1},
                   {"vibratoryshakelg2", 2},
                   {"vibratorytireslg1", 3},
                   {"vibratorytireslg2", 4}},
};

const FrameTable roadrollers{
    .sheet = {.frames = {{2, 138, 83, 84, 110, 178, 480, 320},
                         {89, 2, 85, 84, 109, 178, 480, 320},
                         {2, 2, 85, 84, 109, 178, 480, 320},
                         {176, 70, 66, 66, 262, 197, 480, 320},
                         {176, 2, 66, 66, 262, 197, 480, 320}},
              .sheetContentWidth = 256,
              .sheetContentHeight = 256},
    .frameIndex = {{"roadrollerroll1lg", 1},
                   {"roadrollerroll2lg", 2},
                   {"roadrollerroll3lg", 3},
                   {"roadrollertire1lg", 4},
                   {"roadrollertire2lg", 5}},
};

}  // namespace plinkadoo
