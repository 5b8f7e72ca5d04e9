#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace game {

template <typename T>
struct EnumEntry {
    std::string_view name;
    T                value;
};

// An enumeration opts in to parsing and naming with its own EnumNames table next to its
// declaration, in declaration order:
//
//   template <>
//   struct EnumNames<LanguageType> {
//       static constexpr std::string_view kTypeName = "LanguageType";
//       static constexpr std::array<EnumEntry<LanguageType>, 2> kEntries{{
//           {"English", LanguageType::English}, {"Korean", LanguageType::Korean}}};
//   };
//   static_assert(EnumUtil::IsWellFormed<LanguageType>());
template <typename T>
struct EnumNames;

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumNames<T>::kTypeName } -> std::convertible_to<std::string_view>;
    { EnumNames<T>::kEntries.size() } -> std::convertible_to<std::size_t>;
};

class EnumUtil {
public:
    // The value named by the text (exact case), or by a decimal number that is one of the
    // defined values. Anything but a name is logged as "Not found Enum-Value : " + type + text;
    // an undefined number or an unknown name gives none.
    template <NamedEnum T>
    static std::optional<T> Parse(std::string_view text) {
        for (const EnumEntry<T>& entry : EnumNames<T>::kEntries) {
            if (entry.name == text) {
                return entry.value;
            }
        }
        LogNotFound(EnumNames<T>::kTypeName, text);
        const std::optional<std::int64_t> number = ParseDecimal(text);
        if (!number) {
            return std::nullopt;
        }
        for (const EnumEntry<T>& entry : EnumNames<T>::kEntries) {
            if (ToNumber(entry.value) == *number) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

    // The name of a defined value; empty for a value the table does not name.
    template <NamedEnum T>
    static constexpr std::string_view Name(T value) {
        for (const EnumEntry<T>& entry : EnumNames<T>::kEntries) {
            if (entry.value == value) {
                return entry.name;
            }
        }
        return {};
    }

    template <NamedEnum T>
    static constexpr bool IsDefined(T value) {
        return !Name(value).empty();
    }

    // For a static_assert beside each table: names are non-empty and unique, values unique.
    template <NamedEnum T>
    static constexpr bool IsWellFormed() {
        const auto& entries = EnumNames<T>::kEntries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].name.empty()) {
                return false;
            }
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                if (entries[i].name == entries[j].name || entries[i].value == entries[j].value) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    template <typename T>
    static constexpr std::int64_t ToNumber(T value) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value));
    }

    // An optional sign and decimal digits, nothing else.
    static std::optional<std::int64_t> ParseDecimal(std::string_view text);
    static void         LogNotFound(std::string_view typeName, std::string_view text);
};

}  // namespace game
