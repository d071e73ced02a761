/*
 * Finds a font file through fontconfig, and measures, breaks and renders texts with SDL_ttf.
 * Regular and bold each have one face, which is opened once and set to the size asked for at each
 * use, so the order of those uses matters.
 */
#include "platform/system_font.h"

#include <algorithm>
#include <sstream>

#include <fontconfig/fontconfig.h>

namespace plinkadoo {
namespace {

/// Pixels per unit at which texts are measured.
constexpr double measuringScale = 4;

std::string findFontFile(bool bold) {
    using Pattern = Handle<FcPattern, FcPatternDestroy>;
    const Handle<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    const std::string name = std::string{"Roboto,Liberation Sans,sans-serif"} + (bold ? ":bold" : "");
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()))};
    if (!config || !wanted) return {};
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match{FcFontMatch(config.get(), wanted.get(), &result)};
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // Copied into the result, since the pointer belongs to the match, which is freed on return.
    return reinterpret_cast<const char*>(file);
}

double widthOf(TTF_Font* face, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(face, line.c_str(), &width, nullptr);
    return width / measuringScale;
}

}  // namespace

SystemFont::~SystemFont() {
    // The faces must be closed while SDL_ttf still runs; as members they would otherwise go only
    // after this body.
    faces_ = {};
    TTF_Quit();
}

Size SystemFont::measure(const std::string& text, const TextStyle& style) {
    TTF_Font* measuring = face(style.font, measuringScale);
    if (!measuring) return {};
    Size size;
    std::istringstream lines{brokenIntoLines(text, style)};
    for (std::string line; std::getline(lines, line);) {
        size.width = std::max(size.width, widthOf(measuring, line));
        size.height += TTF_FontLineSkip(measuring) / measuringScale;
    }
    return size;
}

Surface SystemFont::render(const std::string& text, const TextStyle& style, double pixelsPerUnit) {
    // Breaking sets the shared face to the measuring size, so it must come before the face is
    // asked for at the drawing size.
    const std::string lines = brokenIntoLines(text, style);
    TTF_Font* drawing = face(style.font, pixelsPerUnit);
    if (!drawing) return nullptr;
    return Surface{TTF_RenderUTF8_Blended_Wrapped(drawing, lines.c_str(), {255, 255, 255, 255}, 0)};
}

TTF_Font* SystemFont::face(Font font, double pixelsPerUnit) {
    const int pixels = std::max(1, static_cast<int>(std::lround(font.size * pixelsPerUnit)));
    auto& slot = faces_.at(font.bold ? 1 : 0);
    // A failed opening fills the slot with null, so the search is not repeated for each text.
    if (!slot) slot.emplace(TTF_OpenFont(findFontFile(font.bold).c_str(), pixels));
    TTF_Font* found = slot->get();
    if (found) {
        TTF_SetFontHinting(found, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontWrappedAlign(found, TTF_WRAPPED_ALIGN_CENTER);
        TTF_SetFontSize(found, pixels);
    }
    return found;
}

std::string SystemFont::brokenIntoLines(const std::string& text, const TextStyle& style) {
    TTF_Font* measuring = style.wrapWidth > 0 ? face(style.font, measuringScale) : nullptr;
    if (!measuring) return text;
    std::string lines;
    std::size_t lineStart = 0;
    // Words are split at any white space, line breaks included. A word that does not fit starts a
    // new line untested, so one wider than the room still gets a line to itself. In a room of 10,
    // words 4 and 5 wide with a space of 1 just fit, and a third goes below.
    std::istringstream words{text};
    for (std::string word; words >> word; lines += word) {
        if (lines.empty()) continue;
        const bool fits = widthOf(measuring, lines.substr(lineStart).append(" ").append(word)) <= style.wrapWidth;
        lines += fits ? ' ' : '\n';
        if (!fits) lineStart = lines.size();
    }
    return lines;
}

}  // namespace plinkadoo
