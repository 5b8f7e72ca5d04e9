#pragma once

#include "platform/desktop/SpriteStyle.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <string_view>

namespace platform {

// Where one picture the UI draws sits: a texture and the part of it. Texture coordinates run
// from the texture's top-left corner (v down), as the pictures' rows do.
struct UiImage {
    std::uint32_t       texture = 0;            // 0: nothing to draw
    Rect                uv{0.0f, 0.0f, 1.0f, 1.0f};   // x, y: the picture's top-left corner
    int                 width = 0;              // pixels
    int                 height = 0;
    int                 border = 0;             // sprites: pixels each edge keeps when sliced
    float               advance = 0.0f;         // text: pixels the pen moves
    int                 baseline = 0;           // text: pixels from the picture's top
};

// Hands the UI draw list its pictures: generated sprite shapes, lines of text and the pictures
// that came as files (UiPictures). The desktop renderer makes textures of them; tests give
// stand-ins.
class UiImageSource {
public:
    virtual             ~UiImageSource() = default;
    virtual UiImage     Sprite(const SpriteStyle& style) = 0;
    // The picture of that name, decoded; texture 0 when there is none (or it cannot be read).
    virtual UiImage     Picture(std::string_view name) { (void)name; return {}; }
    // White text at a pixel size, to be tinted.
    virtual UiImage     Text(std::string_view text, int pixelSize) = 0;
    // The same in a font family of the label's own; a source without families uses its one font.
    virtual UiImage     TextInFamily(std::string_view family, std::string_view text, int pixelSize) {
                            (void)family;
                            return Text(text, pixelSize);
                        }
};

}  // namespace platform
