#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// An axis-aligned rectangle by its lower-left corner and size, in UI units or screen pixels.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    static constexpr Rect FromMinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float     XMin() const { return x; }
    constexpr float     YMin() const { return y; }
    constexpr float     XMax() const { return x + width; }
    constexpr float     YMax() const { return y + height; }
    constexpr Vector2   Min() const { return {x, y}; }
    constexpr Vector2   Max() const { return {x + width, y + height}; }
    constexpr Vector2   Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2   Size() const { return {width, height}; }
    // Edges count as inside, so a press on a widget's border still hits it.
    constexpr bool      Contains(const Vector2& point) const {
                            return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
                        }
    // The smallest rectangle holding both.
    static constexpr Rect Union(const Rect& a, const Rect& b) {
                            return FromMinMax(Vector2::Min(a.Min(), b.Min()), Vector2::Max(a.Max(), b.Max()));
                        }
    constexpr bool      operator==(const Rect& other) const = default;
};

}  // namespace platform
