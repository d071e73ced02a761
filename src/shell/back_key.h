#pragma once

#include "shell/app.h"

namespace plinkadoo {

/// In the title the back key asks whether to leave the app; anywhere else it opens the back-key window.
/// Returns whether the event was handled.
bool onKeyEvent(App& app, const KeyEvent& event);

}  // namespace plinkadoo
