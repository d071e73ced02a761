#pragma once

#include "scenes/title/parents_area.h"

namespace plinkadoo {

/// The second parents' area: translated, laid out for 480 x 320, and turned a quarter clockwise into the content area.
ParentsArea::Rules landscapeParentsArea(App& app);

}  // namespace plinkadoo
