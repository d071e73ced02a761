#include "platform/window_manager.h"

#include <optional>

// Xlib's names, kept in this one file: its macros (None, Bool, Status) would clash elsewhere.
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace plinkadoo {
namespace {

/// The window that a window's mark names, if it has one. Asked of a window that does not exist, the X server answers
/// with an error, which is expected here and not reported.
std::optional<Window> markedOn(Display& display, Window window, Atom mark) {
    XSync(&display, False);
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    const int status =
        XGetWindowProperty(&display, window, mark, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &value);
    XSync(&display, False);
    XSetErrorHandler(previous);
    std::optional<Window> named;
    if (status == Success && value && count == 1 && format == 32) named = *reinterpret_cast<const Window*>(value);
    if (value) XFree(value);
    return named;
}

}  // namespace

bool hasWindowManager(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    // Wayland's compositors and the other systems always place windows.
    if (SDL_GetWindowWMInfo(&window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return true;
    Display& display = *system.info.x11.display;
    // The mark that a window manager of today leaves on the screen's root window while it runs. It names a window of
    // the manager's own, which carries the mark too: one that went away leaves a mark that names no such window.
    const Atom mark = XInternAtom(&display, "_NET_SUPPORTING_WM_CHECK", True);
    if (mark == None) return false;
    const std::optional<Window> named = markedOn(display, DefaultRootWindow(&display), mark);
    return named && markedOn(display, *named, mark) == named;
}

}  // namespace plinkadoo
