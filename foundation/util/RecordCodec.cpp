/*
 * Checks what surrounds a saved record: the magic and id ahead of it, and the absence of bytes
 * behind it.
 */
#include "foundation/util/RecordCodec.h"

#include "platform/base/Log.h"

#include <fmt/format.h>

namespace game {

// A mismatch is only noted in the reader; Decode logs it once, after its chain of checks stops.
bool RecordCodec::ReadHeader(RecordReader& reader, std::uint32_t id) {
    std::uint32_t magic = 0;
    if (!reader.ReadUInt32(magic)) {
        return false;
    }
    if (magic != kMagic) {
        return reader.Fail("not a saved record");
    }
    std::uint32_t storedId = 0;
    if (!reader.ReadUInt32(storedId)) {
        return false;
    }
    if (storedId != id) {
        return reader.Fail(fmt::format("holds record {}", RecordTagText(storedId)));
    }
    return true;
}

// Runs after the record has been left, so Remaining() counts to the end of the whole input again.
bool RecordCodec::CheckEnd(RecordReader& reader) {
    if (reader.Remaining() != 0) {
        return reader.Fail(fmt::format("{} bytes after the record", reader.Remaining()));
    }
    return true;
}

void RecordCodec::LogFailure(std::uint32_t id, std::string_view reason) {
    platform::Log::Errorf("Cannot read saved record {}: {}", RecordTagText(id), reason);
}

}  // namespace game
