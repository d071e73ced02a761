/*
 * Stacks lines of text in a new group around its origin, and applies an action to each child of a
 * group.
 */
#include "shell/textutil.h"

namespace plinkadoo::textutil {

Group& newCenteredMultilineText(Group& parent, const std::vector<std::string>& lines, Font font, double size,
                                std::optional<double> spacing, bool embossed) {
    font.size = size;
    const double step = spacing.value_or(size / 2) + size / 2;
    const std::size_t linesAboveOrigin = lines.size() / 2;
    const bool lifted = lines.size() > 1 && lines.size() % 2 == 1;

    Group& block = parent.addGroup();
    // Three lines at size 20 without a spacing are 20 apart and start at -20 - 5, so they land at
    // -25, -5 and 15. Four start at -40, and a single line sits at 0.
    double y = -static_cast<double>(linesAboveOrigin) * step - (lifted ? size / 4 : 0);
    for (const std::string& line : lines) {
        block.addText(line, {.font = font, .embossed = embossed}, {.position = {0, y}});
        y += step;
    }
    return block;
}

void loopGroup(const Group& group, const std::function<void(DisplayObject&)>& action) {
    for (const auto& child : group.children()) action(*child);
}

}  // namespace plinkadoo::textutil
