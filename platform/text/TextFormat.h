#pragma once

#include "platform/text/FormatArg.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Composite formatting as the game's texts are written: "{0}", "{1,5}", "{0:D2}", "{0:#,##0}",
// with "{{" and "}}" for braces. A malformed format is logged and comes back unchanged, so a
// broken localisation text shows as written instead of stopping the game.
class TextFormat {
public:
    template <typename... Args>
    static std::string  Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(format, list);
    }
    static std::string  FormatList(std::string_view format, std::span<const FormatArg> args);

    // One value with one format suffix ("#,##0", "N0", "D2"); a format that does not apply to
    // the value is logged and comes back unchanged.
    static std::string  FormatNumber(const FormatArg& value, std::string_view pattern);
};

}  // namespace platform
