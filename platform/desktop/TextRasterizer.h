#pragma once

#include "platform/desktop/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Turns UTF-8 text into a picture with SDL2_ttf, in a font fontconfig finds (Noto Sans first).
class TextRasterizer {
public:
    static constexpr std::string_view kDefaultFamily = "Noto Sans";

    // Null, logged, when no font can be found or opened.
    static std::unique_ptr<TextRasterizer> Create(int pixelSize = 32, std::string_view family = kDefaultFamily);
                        ~TextRasterizer();

    // White text on a translucent dark box; empty for empty text.
    Image               Render(std::string_view text) const;
    // The file fontconfig picks for a family, or none.
    static std::optional<std::string> FindFontFile(std::string_view family);

private:
    struct Impl;
    explicit            TextRasterizer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
