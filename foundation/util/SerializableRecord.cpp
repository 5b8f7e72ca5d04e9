/*
 * Formats a record id for people, lowest byte first, so 0x4E54504F gives 'OPTN'; one unprintable
 * byte switches the whole id to hexadecimal.
 */
#include "foundation/util/SerializableRecord.h"

#include <fmt/format.h>

namespace game {

std::string RecordTagText(std::uint32_t id) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((id >> (8 * i)) & 0xFF);
        if (c < 0x20 || c > 0x7E) {
            return fmt::format("0x{:08X}", id);
        }
        text += c;
    }
    return "'" + text + "'";
}

}  // namespace game
