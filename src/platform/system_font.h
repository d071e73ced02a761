#pragma once

#include <array>
#include <optional>
#include <string>

#include <SDL_ttf.h>

#include "engine/devices.h"
#include "platform/sdl.h"

namespace plinkadoo {

/// Roboto, else Liberation Sans, else any sans-serif. It is looked for when a text first needs it.
class SystemFont : public Typesetter {
public:
    SystemFont() { TTF_Init(); }
    ~SystemFont() override;

    Size measure(const std::string& text, const TextStyle& style) override;
    /// The text in white. Null if it is empty or there is no font.
    Surface render(const std::string& text, const TextStyle& style, double pixelsPerUnit);

private:
    TTF_Font* face(Font font, double pixelsPerUnit);
    /// The same breaks at every screen size, so that a text keeps to the room measured for it.
    std::string brokenIntoLines(const std::string& text, const TextStyle& style);

    /// Regular and bold.
    std::array<std::optional<Handle<TTF_Font, TTF_CloseFont>>, 2> faces_;
};

}  // namespace plinkadoo
