#pragma once

#include "platform/text/FormatArg.h"

#include <string>
#include <string_view>

namespace platform {

// One argument written with one format suffix, the way the game's design writes numbers:
// standard formats D, X, N, F (with an optional precision up to 99) and custom patterns of
// "0", "#", ".", ",", "%", ";" sections, quoted and escaped literals. Texts ignore the format.
// Exponent notation in patterns is not supported; "E" is a literal there.
class NumberFormat {
public:
    struct Outcome {
        std::string      text;
        std::string_view error;  // empty when the format applied
    };

    static Outcome      Apply(const FormatArg& argument, std::string_view format);
};

}  // namespace platform
