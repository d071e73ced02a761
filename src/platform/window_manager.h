#pragma once

#include <SDL.h>

namespace plinkadoo {

/// Whether a window manager places the window, and so can fill the screen with it when asked. A computer set up for a
/// child may run one app on a bare X server, where nobody answers that request.
bool hasWindowManager(SDL_Window& window);

}  // namespace plinkadoo
