#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

class RecordReader;
class RecordWriter;

// A saved record writes and reads its own fields in a fixed order, side by side:
//
//   struct OptionData {
//       static constexpr std::uint32_t kRecordId = RecordTag("OPTN");
//       static constexpr std::uint16_t kVersion = 2;
//       void Write(RecordWriter& out) const { out.Write(volume); out.Write(language); }
//       bool Read(RecordReader& in, std::uint16_t version) {
//           in.Read(volume);
//           if (version >= 2) { in.Read(language); }
//           return in.Ok();
//       }
//   };
//
// The id tells record kinds apart so that data of one kind never reads as another; the version
// lets Read accept every older layout. Newer versions than kVersion are refused.
template <typename T>
concept SerializableRecord = std::default_initializable<T> && std::movable<T> &&
    requires(const T& record, T& target, RecordWriter& writer, RecordReader& reader, std::uint16_t version) {
        { T::kRecordId } -> std::convertible_to<std::uint32_t>;
        { T::kVersion } -> std::convertible_to<std::uint16_t>;
        record.Write(writer);
        { target.Read(reader, version) } -> std::same_as<bool>;
    };

// Four characters as a record id; they read as the tag in a dump of the little-endian bytes.
constexpr std::uint32_t RecordTag(const char (&tag)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(tag[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(tag[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(tag[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(tag[3])) << 24;
}

// The id as its four characters when they are printable, else as hexadecimal; for log lines.
std::string RecordTagText(std::uint32_t id);

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

}  // namespace detail

// The fewest bytes one value of T takes; a count of elements is checked against it before any
// allocation, so a forged count cannot ask for more memory than the data could fill.
template <typename T>
constexpr std::size_t MinEncodedSize() {
    if constexpr (std::is_same_v<T, bool>) {
        return 1;
    } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) {
        return 8;
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_enum_v<T>) {
        return 4;
    } else if constexpr (std::is_same_v<T, std::string> || detail::IsVector<T>::value) {
        return 4;
    } else if constexpr (detail::IsMap<T>::value) {
        return 4;
    } else if constexpr (SerializableRecord<T>) {
        return 6;  // version and length
    } else {
        static_assert(sizeof(T) == 0, "type cannot be stored in a record");
        return 0;
    }
}

}  // namespace game
