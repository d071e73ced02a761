#pragma once

#include "shell/app.h"

namespace plinkadoo {

/// Counts this launch in "rating.data", and at the third asks for a rating.
void checkRating(App& app);

}  // namespace plinkadoo
