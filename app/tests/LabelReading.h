#pragma once

#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// How well a label reads against what is drawn behind it, off three desktop frames on a
// stopped clock: as the game draws it, without it, and with its text alone in a loud colour
// that shows every pixel its letters cover. The pixels the game's own drawing sets clearly
// apart from the background (the letters, or their outline or shadow), for each pixel of the
// letters, say how much of the text a player can make out.
class LabelReading {
public:
    static constexpr float kMinContrast = 3.0f;   // the least luminance ratio for large text to read
    static constexpr float kMinShare = 0.5f;

    static LabelReading Read(platform::DesktopFrontEnd& frontEnd, platform::Label& label);
    // Every label on the screen with text to show, read one by one; only those under an object
    // when a path is given (a popup's, when what it covers is dimmed on purpose).
    static std::vector<LabelReading> ReadAllShown(platform::DesktopFrontEnd& frontEnd, std::string_view under = {});

    static constexpr float kMaxOutside = 0.03f;   // antialiasing and accents may touch the edge

    bool                Readable() const { return glyphPixels > 0 && Share() >= kMinShare; }
    // The letters stay inside the label's rectangle.
    bool                Fits() const { return outsidePixels <= kMaxOutside * static_cast<float>(glyphPixels); }
    float               Share() const { return glyphPixels > 0 ? static_cast<float>(clearPixels) / static_cast<float>(glyphPixels) : 0.0f; }
    // The bounding box of the letters' pixels on the picture, and its centre.
    platform::Rect      InkBounds() const;
    platform::Vector2   InkCentre() const { return InkBounds().Center(); }
    bool                InkInside(const platform::Rect& area) const;
    // A widget's rectangle on the picture, in pixels from its bottom-left corner.
    static platform::Rect ScreenRect(const platform::Widget& widget);
    std::string         Describe() const;
    std::string         DescribeFit() const;

    std::string         path;
    std::string         text;
    int                 glyphPixels = 0;
    int                 clearPixels = 0;
    int                 outsidePixels = 0;      // letter pixels beyond the rectangle
    int                 inkLeft = 0;            // the letters' pixels span these columns and rows
    int                 inkRight = -1;
    int                 inkBottom = 0;
    int                 inkTop = -1;
};

}  // namespace game
