#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/input.h"
#include "platform/openal.h"
#include "platform/painter.h"

namespace plinkadoo {

/// The real window, with the speaker, microphone and font that go with it, and the loop that runs an engine in it.
class Window {
public:
    struct Settings {
        std::string title;
        std::filesystem::path icon;
        /// The shape that the window opens in.
        Size content;
        /// Without a size, one that suits the desktop.
        std::optional<Size> size;
        /// Filling the screen, as F11 toggles.
        bool fullscreen = false;
    };

    /// Throws if there is no display.
    explicit Window(const Settings& settings);

    Size pixels() const;
    /// Runs the engine by the real clock, until the window is closed or the app asks to end.
    void run(Engine& engine);
    /// Puts what changed on the screen. The loop calls it after the frames that it runs.
    void show(const Engine& engine);
    /// The window's own keys: F11 fills the screen, letterboxed, or gives the window back its place.
    void handleWindowKey(const SDL_KeyboardEvent& key);
    /// Readies a scene for the screen before it shows, decoding its pictures while the frames go on.
    Preloader& preloader() { return painter_; }

    SystemFont font;
    OpenAlSpeaker speaker;
    OpenAlMicrophone microphone;

private:
    /// SDL's video, for as long as the window lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void handle(const SDL_Event& event, Engine& engine, Input& input);
    void setSuspended(bool suspended, Engine& engine);
    bool isFullscreen() const;
    void setFullscreen(bool fullscreen);

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    Painter painter_;
    Pointer pointer_;
    bool closed_ = false;
    bool suspended_ = false;
    /// Where the window was before it filled a screen that no window manager looks after.
    std::optional<SDL_Rect> windowed_;
};

}  // namespace plinkadoo
