#pragma once

#include "platform/desktop/Image.h"
#include "platform/desktop/SpriteStyle.h"

namespace platform {

// Draws a sprite style's shape into a square picture, anti-aliased, in straight alpha. Pixels
// outside the shape keep the edge's colour at zero alpha so filtering leaves no dark fringe.
class ShapeRasterizer {
public:
    static Image        Draw(const SpriteStyle& style);
    // Signed distance in pixels from a point to the shape's edge, negative inside; the point is
    // relative to the picture's centre.
    static float        Distance(const SpriteStyle& style, float x, float y);
};

}  // namespace platform
