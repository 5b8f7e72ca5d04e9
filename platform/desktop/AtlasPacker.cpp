/*
 * Packs rectangles into rows, moving a cursor right and opening a new row when the width runs out.
 */
#include "platform/desktop/AtlasPacker.h"

#include <algorithm>

namespace platform {

AtlasPacker::AtlasPacker(int pageWidth, int pageHeight, int gap) : width(pageWidth), height(pageHeight), padding(gap) {}

std::optional<AtlasPacker::Spot> AtlasPacker::Insert(int pictureWidth, int pictureHeight) {
    // The gap counts at the page's edge too: on a page 64 wide with a gap of 2, the widest picture
    // is 62.
    const int w = pictureWidth + padding;
    const int h = pictureHeight + padding;
    if (pictureWidth <= 0 || pictureHeight <= 0 || w > width || h > height) {
        return std::nullopt;
    }
    if (cursor + w > width) {
        shelfTop += shelfHeight;
        shelfHeight = 0;
        cursor = 0;
    }
    if (shelfTop + h > height) {
        return std::nullopt;
    }
    const Spot spot{cursor, shelfTop};
    cursor += w;
    shelfHeight = std::max(shelfHeight, h);
    return spot;
}

}  // namespace platform
