#pragma once

#include <cstdint>

namespace platform {

// RGBA8 textures with linear filtering and clamped edges. Needs a current GL context.
class GlTexture {
public:
    // Rows from the top; null pixels leave the texture's contents undefined.
    static unsigned     Create(int width, int height, const std::uint8_t* rgba);
    static void         Update(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba);
    static void         Destroy(unsigned texture);
};

}  // namespace platform
