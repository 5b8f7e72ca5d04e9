#pragma once

#include "platform/math/Color.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The labels' inline colour markup: "[rrggbb]" (or "[rrggbbaa]") starts a colour, "[-]" goes
// back to the colour before it. Anything else in brackets is plain text.
class TextMarkup {
public:
    struct Run {
        std::string     text;
        Color           color;
    };

    // The text as printed, without markup.
    static std::string  Strip(std::string_view text);
    // The text cut into runs of one colour each, starting from the label's own colour.
    static std::vector<Run> Parse(std::string_view text, const Color& baseColor);
    // The printed text of a label (markup removed, then wrapped or cut) cut into lines of runs
    // coloured as the markup says. Printed characters are matched in order against the text.
    static std::vector<std::vector<Run>> ColorLines(std::string_view text, std::string_view printed, const Color& baseColor);
    // The markup tag at pos, if there is one: its length, and the colour for a colour tag.
    // isPop is set for "[-]".
    static std::size_t  TagAt(std::string_view text, std::size_t pos, Color& color, bool& isPop);
};

}  // namespace platform
