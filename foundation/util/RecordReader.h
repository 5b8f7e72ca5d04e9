/*
 * Offers typed reads over a byte span, with enums, records, vectors and maps built from the
 * simpler ones. A nested record is read as version, length and payload, and its own Read calls
 * back into this reader while the end is narrowed to that payload. Composite values are built in a
 * local and moved to the target only once complete.
 */
#pragma once

#include "foundation/util/SerializableRecord.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// Reads what RecordWriter wrote, checking every length and count against the bytes that are
// left. The first failure sticks: every later Read returns false and leaves its target as it
// was, so a record's Read can run straight through its fields and answer Ok() at the end.
class RecordReader {
public:
    explicit            RecordReader(std::span<const std::uint8_t> bytes);

    bool                Read(bool& value);
    bool                Read(std::int32_t& value);
    bool                Read(std::int64_t& value);
    bool                Read(float& value);
    bool                Read(double& value);
    bool                Read(std::string& value);

    // Enums are stored as int32. The number is cast without being compared with the enumerators.
    template <typename E>
        requires std::is_enum_v<E>
    bool                Read(E& value) {
        std::int32_t number = 0;
        if (!Read(number)) {
            return false;
        }
        value = static_cast<E>(number);
        return true;
    }

    template <SerializableRecord R>
    bool                Read(R& record) {
        std::uint16_t version = 0;
        std::uint32_t length = 0;
        if (!ReadUInt16(version) || !ReadUInt32(length)) {
            return false;
        }
        std::size_t outerEnd = 0;
        if (!EnterRecord(R::kRecordId, version, R::kVersion, length, outerEnd)) {
            return false;
        }
        R result{};
        // Receives the stored version, which can be lower than R::kVersion, so that a record can
        // still read its older layouts.
        const bool accepted = result.Read(*this, version);
        // Must be called even when the record refused its data, because it also undoes the depth
        // and end set by EnterRecord.
        if (!LeaveRecord(R::kRecordId, accepted, outerEnd)) {
            return false;
        }
        record = std::move(result);
        return true;
    }

    template <typename T>
    bool                Read(std::vector<T>& values) {
        std::uint32_t count = 0;
        if (!ReadCount(count, MinEncodedSize<T>())) {
            return false;
        }
        std::vector<T> result;
        // The count comes from the data and an element can take more memory than its encoded form,
        // so the advance reservation is capped. A count of 1000 reserves 256 and the vector grows
        // as elements really arrive.
        result.reserve(std::min<std::size_t>(count, kReserveLimit));
        for (std::uint32_t i = 0; i < count; ++i) {
            T element{};
            if (!Read(element)) {
                return false;
            }
            result.push_back(std::move(element));
        }
        values = std::move(result);
        return true;
    }

    template <typename K, typename V>
    bool                Read(std::map<K, V>& values) {
        std::uint32_t count = 0;
        // An entry takes at least a key and a value, so the count is tested against the sum of
        // both minimum sizes.
        if (!ReadCount(count, MinEncodedSize<K>() + MinEncodedSize<V>())) {
            return false;
        }
        std::map<K, V> result;
        for (std::uint32_t i = 0; i < count; ++i) {
            K key{};
            V value{};
            if (!Read(key) || !Read(value)) {
                return false;
            }
            // emplace leaves an existing key alone and reports false, so a repeated key fails the
            // read instead of silently losing a value.
            if (!result.emplace(std::move(key), std::move(value)).second) {
                return Fail("duplicate map key");
            }
        }
        values = std::move(result);
        return true;
    }

    bool                ReadUInt16(std::uint16_t& value);
    bool                ReadUInt32(std::uint32_t& value);

    // Refuses the data with a reason; only the first reason is kept. Always returns false.
    bool                Fail(std::string reason);

    bool                Ok() const { return error.empty(); }
    const std::string&  Error() const { return error; }
    std::size_t         Position() const { return position; }
    // Counts to the end of the innermost open record, not of the input. Position never passes end,
    // so the unsigned subtraction cannot wrap.
    std::size_t         Remaining() const { return end - position; }

private:
    static constexpr std::size_t kReserveLimit = 256;
    static constexpr int         kMaxDepth = 64;

    bool                Take(std::size_t count, const std::uint8_t*& data);
    bool                ReadCount(std::uint32_t& count, std::size_t minElementSize);
    bool                EnterRecord(std::uint32_t id, std::uint16_t version, std::uint16_t newest,
                                    std::uint32_t length, std::size_t& outerEnd);
    bool                LeaveRecord(std::uint32_t id, bool accepted, std::size_t outerEnd);
    // Defined in the .cpp file, so these two templates can be used only there; the templates in
    // this header go through the non-template reads.
    template <typename U>
    bool                ReadLittleEndian(U& value);
    template <typename Value>
    bool                ReadBits(Value& value);

    // A view, not a copy: the caller's bytes must stay alive and unchanged while the reader is in
    // use.
    std::span<const std::uint8_t> bytes;
    std::size_t         position = 0;
    std::size_t         end = 0;  // end of the innermost record being read
    int                 depth = 0;
    std::string         error;
};

}  // namespace game
