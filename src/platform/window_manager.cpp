#include "platform/window_manager.h"

// Xlib's names, kept in this one file: its macros (None, Bool, Status) would clash elsewhere.
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace plinkadoo {

bool hasWindowManager(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    // Wayland's compositors and the other systems always place windows.
    if (SDL_GetWindowWMInfo(&window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return true;
    Display* display = system.info.x11.display;
    // The mark that a window manager of today leaves on the screen's root window while it runs.
    const Atom mark = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (mark == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), mark, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                       &value);
    if (value) XFree(value);
    return count == 1;
}

}  // namespace plinkadoo
