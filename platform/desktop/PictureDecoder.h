#pragma once

#include "platform/desktop/Image.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// PNG and JPEG files to RGBA pictures, through SDL_image. A picture larger than kMaxSide on a
// side is refused from its header, before anything is decoded, so a small hostile file cannot
// ask for gigabytes.
class PictureDecoder {
public:
    static constexpr int kMaxSide = 4096;

    // Empty, logged with the name, when the bytes are not a picture it can read.
    static Image        Decode(std::span<const std::uint8_t> bytes, std::string_view name);
};

}  // namespace platform
