/*
 * Builds a record's bytes in one growing buffer, with the type of each value choosing its encoding
 * at compile time. Lists, maps and nested records call back into the same overload set, so they
 * can contain one another. A nested record's length is filled in after its fields are written.
 */
#pragma once

#include "foundation/util/SerializableRecord.h"

#include <cassert>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// Appends values in the record layout: little-endian numbers, texts and lists with a 32-bit
// count, nested records as version, byte length and their own fields.
class RecordWriter {
public:
    void                Write(bool value);
    void                Write(std::int32_t value);
    void                Write(std::int64_t value);
    void                Write(float value);
    void                Write(double value);
    void                Write(std::string_view value);
    void                Write(const std::string& value) { Write(std::string_view(value)); }
    void                Write(const char* value) { Write(std::string_view(value)); }  // not as a bool

    // An enum takes four bytes whatever its underlying type, so its values must fit in 32 signed
    // bits.
    template <typename E>
        requires std::is_enum_v<E>
    void                Write(E value) { Write(static_cast<std::int32_t>(value)); }

    template <SerializableRecord R>
    void                Write(const R& record) {
        WriteUInt16(R::kVersion);
        // Kept as an index because the nested Write grows the vector and may move its storage. For
        // a record holding one bool in an empty buffer, lengthAt is 2 and the final size 7, so the
        // patched length is 7 - 2 - 4 = 1.
        const std::size_t lengthAt = bytes.size();
        WriteUInt32(0);
        record.Write(*this);
        PatchLength(lengthAt);
    }

    template <typename T>
    void                Write(const std::vector<T>& values) {
        WriteCount(values.size());
        for (const auto& value : values) {
            // An element of std::vector<bool> can arrive as a proxy object; the cast makes it a
            // plain bool and so picks the one-byte overload.
            Write(static_cast<const T&>(value));
        }
    }

    template <typename K, typename V>
    void                Write(const std::map<K, V>& values) {
        WriteCount(values.size());
        // A map iterates in key order, so equal maps give equal bytes.
        for (const auto& [key, value] : values) {
            Write(key);
            Write(value);
        }
    }

    void                WriteUInt16(std::uint16_t value);
    void                WriteUInt32(std::uint32_t value);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    void                WriteCount(std::size_t count);
    void                PatchLength(std::size_t lengthAt);
    template <typename U>
    void                WriteLittleEndian(U value) {
        // Shifting instead of copying memory makes the result independent of the host's byte
        // order: the 16-bit value 0x0102 is stored as 02 01.
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    std::vector<std::uint8_t> bytes;
};

}  // namespace game
