#pragma once

#include <filesystem>

#include "platform/painter.h"

namespace plinkadoo {

/// A screen in memory, which needs no display.
class Offscreen {
public:
    /// Throws if there is no memory for it.
    Offscreen(Size pixels, SystemFont& font);

    void paint(const Engine& engine);
    Color pixel(int x, int y) const;
    /// Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
    Preloader& preloader() { return painter_; }

private:
    Surface bitmap_;
    Painter painter_;
};

}  // namespace plinkadoo
