#pragma once

#include <string>
#include <vector>

#include "engine/devices.h"
#include "engine/display.h"

namespace plinkadoo {

/// A display object as it stands on the screen, with its groups taken into account.
struct ObjectInfo {
    /// "image", "sprite", "text", "rect" or "emitter".
    std::string kind;
    /// The file, the text, or the emitter's name.
    std::string name;
    Color fill;
    /// The middle of what it draws.
    Vec centre;
    Size size;
    Scale scale;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

/// Every object in the group but the groups, lowest first, hidden ones too.
std::vector<ObjectInfo> takeInventory(const Group& group, Typesetter& typesetter);

}  // namespace plinkadoo
