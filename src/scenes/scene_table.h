#pragma once

#include "shell/app.h"

namespace plinkadoo {

/// All the scenes, for one run of the app.
SceneTable sceneTable();

}  // namespace plinkadoo
