/*
 * Turns scalars and texts into bytes at the end of one buffer. Signed and floating values are
 * first recast as unsigned integers of the same width, so a single byte loop serves them all.
 */
#include "foundation/util/RecordWriter.h"

#include <bit>
#include <cstring>

namespace game {

void RecordWriter::Write(bool value) {
    bytes.push_back(value ? 1 : 0);
}

void RecordWriter::Write(std::int32_t value) {
    // The cast keeps the two's complement bits, so -1 becomes FF FF FF FF.
    WriteLittleEndian(static_cast<std::uint32_t>(value));
}

void RecordWriter::Write(std::int64_t value) {
    WriteLittleEndian(static_cast<std::uint64_t>(value));
}

void RecordWriter::Write(float value) {
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value));
}

void RecordWriter::Write(double value) {
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value));
}

void RecordWriter::Write(std::string_view value) {
    WriteCount(value.size());
    bytes.insert(bytes.end(), value.begin(), value.end());
}

void RecordWriter::WriteUInt16(std::uint16_t value) {
    WriteLittleEndian(value);
}

void RecordWriter::WriteUInt32(std::uint32_t value) {
    WriteLittleEndian(value);
}

void RecordWriter::WriteCount(std::size_t count) {
    assert(count <= std::numeric_limits<std::uint32_t>::max());
    WriteUInt32(static_cast<std::uint32_t>(count));
}

void RecordWriter::PatchLength(std::size_t lengthAt) {
    // The 4 is the length field itself, which the stored length leaves out.
    const std::size_t length = bytes.size() - lengthAt - 4;
    assert(length <= std::numeric_limits<std::uint32_t>::max());
    for (std::size_t i = 0; i < 4; ++i) {
        // Overwrites the placeholder low byte first: a length of 300 becomes 2C 01 00 00.
        bytes[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
    }
}

}  // namespace game
