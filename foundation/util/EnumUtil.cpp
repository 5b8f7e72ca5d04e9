/*
 * Holds the part of enum parsing that does not depend on the enum type: reading a whole text as a
 * 64-bit number and logging text that matched no name.
 */
#include "foundation/util/EnumUtil.h"

#include "platform/base/Log.h"

#include <charconv>
#include <string>

namespace game {

std::optional<std::int64_t> EnumUtil::ParseDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus but no plus, so the plus is stripped by hand; without this
        // test "+-5" would read as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must consume the whole text: "12a" gives none, as does a number beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

void EnumUtil::LogNotFound(std::string_view typeName, std::string_view text) {
    std::string line = "Not found Enum-Value : ";
    line += typeName;
    line += text;
    platform::Log::Error(line);
}

}  // namespace game
