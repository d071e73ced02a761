/*
 * Builds the frame lists of sprite sheets whose frames share one trimmed size. Each function
 * passes the sheet size, the common trim and source size, and the named corners to one helper,
 * which returns a fresh list on every call.
 */
#include "data/sprite_data.h"

namespace plinkadoo {
namespace {

/// The frames of each sheet were all trimmed alike, and differ only in their corner on the sheet.
FrameList trimmedAlike(Size sheet, Bounds colorRect, Size sourceSize,
                       const std::vector<std::pair<std::string, Vec>>& corners) {
    FrameList list{.sheet = sheet};
    for (const auto& [name, corner] : corners) {
        // Only the corner varies: "jack2.png" at 144, 2 takes its 140 by 152 size from the shared
        // rectangle. List order becomes frame order, so corners must not be sorted by place.
        list.frames.push_back({.name = name,
                               .textureRect = {corner.x, corner.y, colorRect.width, colorRect.height},
                               .spriteColorRect = colorRect,
                               .spriteSourceSize = sourceSize});
    }
    return list;
}

}  // namespace

// The spacing is uneven: frames are 58 high, but the rows start at 0, 59 or 60, and 120, so
// corners cannot be computed from a fixed step.
FrameList eye2x::getSpriteSheetData() {
    return trimmedAlike({178, 178}, {3, 2, 58, 58}, {960, 640},
                        {{"eyeblink1lg.png", {0, 120}},
                         {"eyeblink2lg.png", {0, 0}},
                         {"eyeblink3lg.png", {60, 0}},
                         {"eyeblink4lg.png", {60, 60}},
                         {"eyeforwardlg.png", {0, 59}},
                         {"eyelookback1lg.png", {60, 120}},
                         {"eyelookback2lg.png", {120, 0}},
                         {"eyelookback3lg.png", {120, 59}}});
}

FrameList bulldozertires2x::getSpriteSheetData() {
    return trimmedAlike({308, 206}, {217, 245, 304, 100}, {960, 640},
                        {{"tracks1.png", {2, 2}}, {"tracks2.png", {2, 104}}});
}

FrameList bulldozerarm2x::getSpriteSheetData() {
    return trimmedAlike({776, 232}, {98, 169, 256, 228}, {960, 640},
                        {{"arm1.png", {2, 2}}, {"arm2.png", {260, 2}}, {"arm3.png", {518, 2}}});
}

// These names also occur in the larger tracks' list, so a frame name is unique only within its own
// list.
FrameList bulldozertiresmini::getSpriteSheetData() {
    return trimmedAlike({176, 150}, {7, 7, 172, 72}, {320, 120}, {{"tracks1.png", {2, 2}}, {"tracks2.png", {2, 76}}});
}

FrameList jacks::getSpriteSheetData() {
    return trimmedAlike(
        {286, 310}, {44, 72, 140, 152}, {240, 240},
        {{"jack1.png", {2, 2}}, {"jack2.png", {144, 2}}, {"jack3.png", {2, 156}}, {"jack4.png", {144, 156}}});
}

}  // namespace plinkadoo
