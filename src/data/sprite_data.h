#pragma once

#include "engine/sprite.h"

// The frame lists of the sprite sheets, each named after its sheet picture.

/// Frames 1 to 4 are a blink, 5 looks forward, 6 to 8 look back.
namespace plinkadoo::eye2x {
FrameList getSpriteSheetData();
}

namespace plinkadoo::bulldozertires2x {
FrameList getSpriteSheetData();
}

/// The blade, from lowered to lifted.
namespace plinkadoo::bulldozerarm2x {
FrameList getSpriteSheetData();
}

/// The tracks and the blade of the small bulldozer.
namespace plinkadoo::bulldozertiresmini {
FrameList getSpriteSheetData();
}

namespace plinkadoo::jacks {
FrameList getSpriteSheetData();
}
