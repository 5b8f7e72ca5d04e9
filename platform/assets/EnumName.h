#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// One row of an enum's name table. Data names enum values ("shape": "Capsule"); each enum that
// data may set keeps its table beside the component that reads it.
template <typename E>
struct EnumName {
    std::string_view    name;
    E                   value;
};

// The table's name for value; empty when the table has no row for it.
template <typename E, std::size_t N>
constexpr std::string_view NameOf(E value, const std::array<EnumName<E>, N>& names) {
    for (const EnumName<E>& entry : names) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

}  // namespace platform
