#pragma once

#include "engine/content.h"
#include "engine/display.h"

namespace plinkadoo {

inline constexpr const char* appTitle = "Plinkadoo";
/// Of the program and its folders.
inline constexpr const char* appName = "plinkadoo";
inline constexpr const char* appIcon = "icon.png";

/// Portrait, letterboxed. Drawing stops where the backdrops do, so that waiting animals never show in a wide window.
inline ContentConfig config() {
    return {.area = {320, 480}, .drawable = {-20, -106.5, 360, 693}, .variants = {{"@4x", 3}, {"@2x", 1.5}}};
}

/// Adds a picture that fills all that can be drawn.
inline Image& addBackdrop(Group& group, const std::string& file) {
    const Bounds all = config().drawable;
    return group.addImage({file, all.size()}, {.position = {all.x, all.y}, .anchor = anchors::topLeft});
}

}  // namespace plinkadoo
