#pragma once

#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/ui/Label.h"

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
    std::string         Describe() const;
    std::string         DescribeFit() const;

    std::string         path;
    std::string         text;
    int                 glyphPixels = 0;
    int                 clearPixels = 0;
    int                 outsidePixels = 0;      // letter pixels beyond the rectangle
};

}  // namespace game
