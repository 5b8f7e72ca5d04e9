#pragma once

#include "platform/desktop/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A line of text drawn white on clear.
struct TextImage {
    Image               image;                  // coverage in alpha; empty for blank text
    float               advance = 0.0f;         // pixels the pen moves over the text
    int                 baseline = 0;           // pixels from the image's top
};

// A font file fontconfig found for a family.
struct FontFace {
    std::string         family;
    std::string         file;
    int                 index = 0;              // the face within a collection (.ttc)
    std::string         script;                 // shaping script ("Thai"), empty for the default
};

// The text fonts: a main family with fallbacks that fontconfig finds for what it lacks (CJK,
// Thai, Devanagari, symbols), chosen per character so every shipped language shows. A run of
// characters in one font is shaped as a whole. SDL_ttf's types stay inside.
class FontSet {
public:
    static constexpr std::string_view kMainFamily = "Noto Sans";
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    // Null, logged, when the main family cannot be found or opened; missing fallbacks are logged.
    static std::unique_ptr<FontSet> Create(std::string_view mainFamily = kMainFamily);
                        ~FontSet();

    // The pen advance of a line in pixels at a pixel size.
    float               Measure(std::string_view text, int pixelSize);
    // How far above and below the baseline a line of the text reaches, in pixels at a pixel
    // size: the most of any face its characters use (Devanagari's and Thai's marks reach further
    // than Latin's), so lines of it never touch.
    std::pair<float, float> LineExtent(std::string_view text, int pixelSize);
    TextImage           Render(std::string_view text, int pixelSize);
    // Which face draws a character: the first in order that has it, the main face when none has.
    int                 FaceFor(char32_t character);
    // The first character no face has, if any.
    std::optional<char32_t> FirstMissing(std::string_view text);
    const std::vector<FontFace>& Faces() const;

    // The file fontconfig has for exactly this family, or none.
    static std::optional<FontFace> FindFace(std::string_view family);

private:
    struct Impl;
    explicit            FontSet(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
