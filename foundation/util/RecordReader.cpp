/*
 * Turns a bounded run of bytes into values. The typed reads end in Take, the one place that
 * advances the position, and it refuses to pass the end of the innermost open record. EnterRecord
 * and LeaveRecord must be paired, since they narrow and restore that end.
 */
#include "foundation/util/RecordReader.h"

#include <fmt/format.h>

#include <bit>

namespace game {

RecordReader::RecordReader(std::span<const std::uint8_t> bytes) : bytes(bytes), end(bytes.size()) {}

bool RecordReader::Fail(std::string reason) {
    if (error.empty()) {
        // Ok() tests for an empty error text, so an empty reason needs a substitute or the failure
        // would go unseen.
        error = reason.empty() ? "refused" : std::move(reason);
    }
    return false;
}

bool RecordReader::Take(std::size_t count, const std::uint8_t*& data) {
    if (!Ok()) {
        return false;
    }
    // Comparing with what is left, instead of adding count to position, cannot overflow.
    if (count > Remaining()) {
        return Fail(fmt::format("truncated at byte {}: {} bytes needed, {} left", position, count, Remaining()));
    }
    data = bytes.data() + position;
    position += count;
    return true;
}

template <typename U>
bool RecordReader::ReadLittleEndian(U& value) {
    const std::uint8_t* data = nullptr;
    if (!Take(sizeof(U), data)) {
        return false;
    }
    U result = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        // The lowest byte comes first: 0x2C, 0x01 gives 0x2C | 0x01 << 8 = 300, whatever the
        // machine's own byte order.
        result = static_cast<U>(result | static_cast<U>(data[i]) << (8 * i));
    }
    value = result;
    return true;
}

bool RecordReader::Read(bool& value) {
    const std::size_t at = position;
    const std::uint8_t* data = nullptr;
    if (!Take(1, data)) {
        return false;
    }
    if (*data > 1) {
        return Fail(fmt::format("bad bool {} at byte {}", *data, at));
    }
    value = *data == 1;
    return true;
}

// Numbers travel as their bit patterns, little-endian.
template <typename Value>
bool RecordReader::ReadBits(Value& value) {
    // bit_cast needs equal sizes, so 8-byte values go through uint64 and the 4-byte ones through
    // uint32.
    std::conditional_t<sizeof(Value) == 8, std::uint64_t, std::uint32_t> bits = 0;
    if (!ReadLittleEndian(bits)) {
        return false;
    }
    value = std::bit_cast<Value>(bits);
    return true;
}

bool RecordReader::Read(std::int32_t& value) {
    return ReadBits(value);
}

bool RecordReader::Read(std::int64_t& value) {
    return ReadBits(value);
}

bool RecordReader::Read(float& value) {
    return ReadBits(value);
}

bool RecordReader::Read(double& value) {
    return ReadBits(value);
}

bool RecordReader::Read(std::string& value) {
    std::uint32_t length = 0;
    if (!ReadCount(length, 1)) {
        return false;
    }
    const std::uint8_t* data = nullptr;
    if (!Take(length, data)) {
        return false;
    }
    value.assign(reinterpret_cast<const char*>(data), length);
    return true;
}

bool RecordReader::ReadUInt16(std::uint16_t& value) {
    return ReadLittleEndian(value);
}

bool RecordReader::ReadUInt32(std::uint32_t& value) {
    return ReadLittleEndian(value);
}

bool RecordReader::ReadCount(std::uint32_t& count, std::size_t minElementSize) {
    const std::size_t at = position;
    if (!ReadUInt32(count)) {
        return false;
    }
    // Dividing avoids the overflow that count * minElementSize could have. With 20 bytes left and
    // elements of at least 8, 20 / 8 = 2, so a count of 3 is refused before any element is read.
    if (minElementSize > 0 && count > Remaining() / minElementSize) {
        return Fail(fmt::format("count {} at byte {} exceeds the {} bytes left", count, at, Remaining()));
    }
    return true;
}

bool RecordReader::EnterRecord(std::uint32_t id, std::uint16_t version, std::uint16_t newest,
                               std::uint32_t length, std::size_t& outerEnd) {
    if (!Ok()) {
        return false;
    }
    if (version == 0 || version > newest) {
        return Fail(fmt::format("record {} has version {}, this build reads 1 to {}", RecordTagText(id), version, newest));
    }
    if (length > Remaining()) {
        return Fail(fmt::format("record {} claims {} bytes, {} left", RecordTagText(id), length, Remaining()));
    }
    // Each nested record recurses through Read, so the limit keeps crafted or damaged data from
    // exhausting the stack.
    if (depth >= kMaxDepth) {
        return Fail(fmt::format("records nested deeper than {}", kMaxDepth));
    }
    ++depth;
    outerEnd = end;
    end = position + length;
    return true;
}

bool RecordReader::LeaveRecord(std::uint32_t id, bool accepted, std::size_t outerEnd) {
    --depth;
    // A record may return false without giving a reason; this supplies one, while an earlier and
    // more exact reason is kept.
    if (!accepted && Ok()) {
        Fail(fmt::format("record {} refused its data", RecordTagText(id)));
    }
    // A record must use up exactly its stated length. The enclosing record can then continue at
    // position without skipping anything.
    if (Ok() && position != end) {
        Fail(fmt::format("record {} left {} bytes unread", RecordTagText(id), end - position));
    }
    // Restored on failure too, so the end always belongs to the record that is still open.
    end = outerEnd;
    return Ok();
}

}  // namespace game
