#pragma once

#include "platform/desktop/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FontSet;

// Turns UTF-8 text into a name tag for the scene: white text on a translucent dark box, in the
// fonts of a FontSet (Noto Sans first, fallbacks per character).
class TextRasterizer {
public:
    static constexpr std::string_view kDefaultFamily = "Noto Sans";

    // Null, logged, when no font can be found or opened.
    static std::unique_ptr<TextRasterizer> Create(int pixelSize = 32, std::string_view family = kDefaultFamily);
    // Shares the front end's fonts; null without them.
    static std::unique_ptr<TextRasterizer> Create(std::shared_ptr<FontSet> fonts, int pixelSize = 32);
                        ~TextRasterizer();

    // Empty for empty text.
    Image               Render(std::string_view text) const;
    // The file fontconfig picks for a family, or none.
    static std::optional<std::string> FindFontFile(std::string_view family);

private:
                        TextRasterizer(std::shared_ptr<FontSet> fonts, int pixelSize);

    std::shared_ptr<FontSet> fonts;
    int                 pixelSize = 32;
};

}  // namespace platform
