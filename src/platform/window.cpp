#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/quiet.h"
#include "platform/window_manager.h"

namespace plinkadoo {
namespace {

using RealClock = std::chrono::steady_clock;

/// After a longer stall the lost time is given up, not raced through.
constexpr int mostFramesAtOnce = 4;

Size comfortableSize(Size content) {
    SDL_Rect desktop{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double scale = 0.85 * std::min(desktop.w / content.width, desktop.h / content.height);
    // In tenths, which keeps the window's shape exactly the content's.
    const double tenths = std::max(std::floor(scale * 10), 1.0);
    return {content.width * tenths / 10, content.height * tenths / 10};
}

SDL_Window* openWindow(const Window::Settings& settings) {
    const Size size = settings.size.value_or(comfortableSize(settings.content));
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | flags);
    };
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    return window ? window : open(0);
}

/// OpenGL that runs on the CPU presents the whole window at a cost, where a bitmap in memory shows only what changed.
bool drawsOnTheCpu(SDL_Window& window) {
    constexpr std::string_view emulators[] = {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"};
    // A bare context asks less time than a renderer of OpenGL.
    const Handle<void, SDL_GL_DeleteContext> context{SDL_GL_CreateContext(&window)};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = context && getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const std::string_view device = name ? name : "";
    return std::ranges::any_of(emulators, [&](std::string_view one) { return device.find(one) != device.npos; });
}

/// For tests and troubleshooting, PLINKADOO_ACCELERATED=1 draws through OpenGL's renderer even where OpenGL runs on
/// the CPU, as the app draws with a graphics card.
bool acceleratedAnyway() {
    const char* value = std::getenv("PLINKADOO_ACCELERATED");
    return value && std::string_view{value} == "1";
}

/// The graphics card's renderer, or none where the painter draws on the window's own bitmap.
Renderer openRenderer(SDL_Window& window) {
    const Quiet quiet;
    if (acceleratedAnyway() || !drawsOnTheCpu(window))
        return Renderer{required(SDL_CreateRenderer(&window, -1, 0), "cannot draw in the window")};
    // Or SDL would put the window's bitmap on the screen through OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return nullptr;
}

}  // namespace

Window::Video::Video() {
    // Otherwise every touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);

    const Quiet quiet;
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // With no display SDL falls back on a driver that shows nothing.
    const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver.empty() || blind) {
        SDL_Quit();
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

Window::Window(const Settings& settings)
    : window_(required(openWindow(settings), "cannot open a window")),
      renderer_(openRenderer(*window_)),
      painter_(renderer_ ? Painter{*renderer_, font}
                         : Painter{[this] { return SDL_GetWindowSurface(window_.get()); }, font}) {
    if (const Surface icon{IMG_Load(settings.icon.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
    // Keys are never typed here, so no input method should pop up for them.
    SDL_StopTextInput();
    setFullscreen(settings.fullscreen);
    SDL_ShowWindow(window_.get());
}

Size Window::pixels() const {
    int width = 0, height = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    } else {
        SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    }
    return {1.0 * width, 1.0 * height};
}

void Window::run(Engine& engine) {
    show(engine);
    speaker.open();

    Input input{engine};
    auto nextFrame = RealClock::now() + Frames{1};
    while (!closed_ && !engine.wantsToExit()) {
        const auto wait = suspended_ ? 1s : std::chrono::ceil<Millis>(nextFrame - RealClock::now());
        SDL_Event event;
        bool waiting = SDL_WaitEventTimeout(&event, static_cast<int>(std::max(wait, 0ms).count())) != 0;
        const bool wasSuspended = suspended_;
        for (; waiting; waiting = SDL_PollEvent(&event) != 0) handle(event, engine, input);
        if (suspended_ || wasSuspended) nextFrame = RealClock::now() + Frames{1};

        int ran = 0;
        for (; ran < mostFramesAtOnce && nextFrame <= RealClock::now(); ++ran, nextFrame += Frames{1}) {
            engine.runFrame();
        }
        if (ran == mostFramesAtOnce) nextFrame = RealClock::now() + Frames{1};
        if (ran == 0) continue;
        speaker.update();
        pointer_.update();
        show(engine);
    }
    // The app is gone for its user at once, however long it takes to let go of what it holds.
    SDL_HideWindow(window_.get());
}

void Window::show(const Engine& engine) {
    const std::vector<SDL_Rect> changed = painter_.paint(engine);
    if (changed.empty()) return;
    if (renderer_) return SDL_RenderPresent(renderer_.get());
    // The window's own bitmap shows only the parts that it is told of.
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

void Window::handle(const SDL_Event& event, Engine& engine, Input& input) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_KEYDOWN: handleWindowKey(event.key); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: painter_.forgetTextures(); break;
        case SDL_APP_WILLENTERBACKGROUND: setSuspended(true, engine); break;
        case SDL_APP_DIDENTERFOREGROUND: setSuspended(false, engine); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) painter_.redrawAll();
            setSuspended((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0, engine);
            break;
        default: break;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    input.handle(event, {1.0 * width, 1.0 * height});
    pointer_.handle(event);
}

void Window::handleWindowKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11 && key.repeat == 0) setFullscreen(!isFullscreen());
}

bool Window::isFullscreen() const {
    return windowed_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool fullscreen) {
    SDL_Window* window = window_.get();
    if (!fullscreen && windowed_) {
        SDL_SetWindowPosition(window, windowed_->x, windowed_->y);
        SDL_SetWindowSize(window, windowed_->w, windowed_->h);
        windowed_.reset();
    } else if (fullscreen && !windowed_ && !hasWindowManager(*window)) {
        // Nobody would answer SDL's request, so the window takes the screen itself, and remembers its place.
        SDL_Rect& place = windowed_.emplace();
        SDL_GetWindowPosition(window, &place.x, &place.y);
        SDL_GetWindowSize(window, &place.w, &place.h);
        SDL_Rect screen = place;
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    } else if (!windowed_) {
        // At the desktop's own size, so that nothing flickers for a change of mode.
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void Window::setSuspended(bool suspended, Engine& engine) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (suspended) engine.cancelTouch();
    engine.setSuspended(suspended);
    speaker.setSuspended(suspended);
}

}  // namespace plinkadoo
