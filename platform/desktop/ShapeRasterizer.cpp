/*
 * Draws a sprite shape into a square RGBA image from its signed distance, negative inside and
 * positive outside, in pixels. For each pixel, Draw asks Distance how far its centre lies from the
 * edge, and Coverage turns that into smooth alpha and into the blend between rim and inside.
 */
#include "platform/desktop/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kDefaultFrameBand = 6.0f;
constexpr float kEdgeInset = 1.0f;   // the shape stops a pixel short of the picture's edge

// With half 10 and radius 4, the point (10, 0) gives 4 - 4 = 0, on the edge, while the corner (10,
// 10) gives 5.66 - 4 = 1.66, outside.
float RoundedBox(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - (half - radius);
    const float qy = std::fabs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Coverage(float distance) {
    // A ramp one pixel wide: 1 at -0.5, half on the edge, 0 at 0.5.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

float ShapeRasterizer::Distance(const SpriteStyle& style, float x, float y) {
    const float half = static_cast<float>(style.size) * 0.5f;
    switch (style.shape) {
        case SpriteShape::Rect: return std::max(std::fabs(x), std::fabs(y)) - half;
        case SpriteShape::RoundedRect:
        case SpriteShape::Frame: {
            const float inner = half - kEdgeInset;
            return RoundedBox(x, y, inner, std::clamp(style.radius, 0.0f, inner));
        }
        case SpriteShape::Circle: return std::hypot(x, y) - (half - kEdgeInset);
        case SpriteShape::Ring: {
            const float outer = half - kEdgeInset;
            // Thickness is a share of the outer radius. At size 64 the radius is 31, so 0.2 makes
            // a band 6.2 wide, from 24.8 to 31.
            const float width = std::clamp(style.thickness, 0.05f, 1.0f) * outer;
            return std::fabs(std::hypot(x, y) - (outer - width * 0.5f)) - width * 0.5f;
        }
        // The factor is 1/√2, which turns the sum into a distance square to the slanted side.
        case SpriteShape::Diamond: return (std::fabs(x) + std::fabs(y) - (half - kEdgeInset)) * 0.70710678f;
    }
    return 0.0f;
}

Image ShapeRasterizer::Draw(const SpriteStyle& style) {
    Image image(style.size, style.size);
    std::vector<std::uint8_t>& pixels = image.Pixels();
    const float half = static_cast<float>(style.size) * 0.5f;
    // A frame is only its band; other shapes are filled, with the outline as their rim.
    const bool frame = style.shape == SpriteShape::Frame;
    const float band = frame && style.outline <= 0.0f ? kDefaultFrameBand : style.outline;
    const Color rim = frame ? style.color : style.outlineColor;
    const Color inside = frame ? Color(style.color.r, style.color.g, style.color.b, 0.0f) : style.color;
    for (int row = 0; row < style.size; ++row) {
        for (int column = 0; column < style.size; ++column) {
            // Measured at pixel centres from the middle, with y up: at size 4, x runs from -1.5 to
            // 1.5 and row 0 has y = 1.5.
            const float x = static_cast<float>(column) + 0.5f - half;
            const float y = half - static_cast<float>(row) - 0.5f;
            const float distance = Distance(style, x, y);
            // With a band of 6 the colour changes around 6 pixels inside the edge. Without a band
            // it is all inside colour.
            const float toInside = band > 0.0f ? Coverage(distance + band) : 1.0f;
            const Color color = Color::Lerp(rim, inside, toInside);
            const float alpha = color.a * Coverage(distance);
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(style.size) + static_cast<std::size_t>(column)) * 4;
            // Where the frame is clear inside, keep the band's colour for the filter's sake.
            const Color shown = frame ? rim : color;
            pixels[at] = static_cast<std::uint8_t>(std::lround(std::clamp(shown.r, 0.0f, 1.0f) * 255.0f));
            pixels[at + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(shown.g, 0.0f, 1.0f) * 255.0f));
            pixels[at + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(shown.b, 0.0f, 1.0f) * 255.0f));
            pixels[at + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

}  // namespace platform
