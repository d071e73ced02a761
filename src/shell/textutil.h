#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"

namespace plinkadoo::textutil {

/// Adds a group of text lines, centred on its origin. Without a spacing, half the size is used.
Group& newCenteredMultilineText(Group& parent, const std::vector<std::string>& lines, Font font, double size,
                                std::optional<double> spacing = {}, bool embossed = false);

/// Visits the children in drawing order. The action must not add or remove any.
void loopGroup(const Group& group, const std::function<void(DisplayObject&)>& action);

}  // namespace plinkadoo::textutil
