#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The size a PNG or JPEG file gives in its header, read without decoding anything.
class PictureHeader {
public:
    struct Size {
        int             width = 0;
        int             height = 0;
    };

    // None for bytes that are neither, or whose header is cut short.
    static std::optional<Size> SizeOf(std::span<const std::uint8_t> bytes);
};

}  // namespace platform
