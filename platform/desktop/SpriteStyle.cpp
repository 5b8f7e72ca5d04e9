#include "platform/desktop/SpriteStyle.h"

#include <algorithm>
#include <cmath>

namespace platform {

int SpriteStyle::Border() const {
    switch (shape) {
        case SpriteShape::Rect: return outline > 0.0f ? static_cast<int>(std::ceil(outline)) + 1 : 0;
        case SpriteShape::RoundedRect:
        case SpriteShape::Frame: {
            // Past the corner's curve and the band, so only flat edges are stretched.
            const int kept = static_cast<int>(std::ceil(std::max(radius, outline))) + 2;
            return std::min(kept, size / 2 - 1);
        }
        default: return 0;
    }
}

}  // namespace platform
