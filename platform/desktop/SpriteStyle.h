#pragma once

#include "platform/math/Color.h"

#include <string>

namespace platform {

enum class SpriteShape { Rect, RoundedRect, Frame, Circle, Ring, Diamond };

// How a sprite or texture name is drawn without a picture file: a generated shape in a colour,
// with an optional outline and an icon glyph over it. Lengths are pixels of the generated picture.
struct SpriteStyle {
    std::string         key;                    // the table entry; sprites of one key share a picture
    SpriteShape         shape = SpriteShape::RoundedRect;
    Color               color = Color::White();
    Color               outlineColor = Color(0.0f, 0.0f, 0.0f, 0.6f);
    float               outline = 0.0f;         // a frame's band when it has none of its own
    float               radius = 12.0f;         // rounded corners
    float               thickness = 0.3f;       // a ring's width, share of its radius
    int                 size = 64;
    std::string         icon;                   // UTF-8, drawn in the fonts over the shape
    Color               iconColor = Color::White();
    float               iconScale = 0.6f;       // glyph size as a share of the sprite's smaller side

    // Straight-sided shapes keep their corners when stretched: they are drawn nine-sliced.
    bool                Sliced() const {
                            return shape == SpriteShape::Rect || shape == SpriteShape::RoundedRect || shape == SpriteShape::Frame;
                        }
    // Pixels at each edge of the picture that slicing keeps unstretched.
    int                 Border() const;
};

}  // namespace platform
