#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One argument of a composite format: a number or a text. Integers narrower than 64 bits keep
// their own width so that hexadecimal output of negatives matches their type.
class FormatArg {
public:
    using Value = std::variant<int, std::int64_t, float, double, std::string, const char*>;

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
                        FormatArg(T number) : value(Narrow(number)) {}
                        FormatArg(float number) : value(number) {}
                        FormatArg(double number) : value(number) {}
                        FormatArg(const char* text) : value(text) {}
                        FormatArg(std::string text) : value(std::move(text)) {}
                        FormatArg(std::string_view text) : value(std::string(text)) {}
                        FormatArg(bool) = delete;

    const Value&        Get() const { return value; }

private:
    template <std::integral T>
    static Value        Narrow(T number) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(int)) {
            return static_cast<int>(number);
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) < sizeof(int)) {
            return static_cast<int>(number);
        } else {
            return static_cast<std::int64_t>(number);
        }
    }

    Value               value;
};

}  // namespace platform
