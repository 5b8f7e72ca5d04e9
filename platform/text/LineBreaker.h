#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Where a line of UTF-8 text may be broken, by the Unicode line breaking rules with each
// script's own (no break before "。" or after an opening bracket, Thai broken between words
// found by dictionary, none inside a Devanagari cluster), and where its characters as a reader
// sees them (grapheme clusters) end, for a word too long for any line. ICU stays inside.
class LineBreaker {
public:
    // Byte offsets after which the text may break, ascending, the text's end last; none for an
    // empty text.
    static std::vector<std::size_t> BreakOpportunities(std::string_view text);
    // Byte offsets where each grapheme cluster ends, ascending, the text's end last.
    static std::vector<std::size_t> ClusterEnds(std::string_view text);
};

}  // namespace platform
