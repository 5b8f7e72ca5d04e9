#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Backslash sequences in table texts: \n \r \t \f \v \a \b \e, \xHH, \uHHHH, \cX, one to three
// octal digits, and a backslash before any other non-word character for that character itself.
// A backslash before any other letter, digit or underscore, or at the end, is an error.
class EscapeResolver {
public:
    // The text with its sequences resolved (UTF-8 out), or none for a bad sequence.
    static std::optional<std::string> Resolve(std::string_view text);
};

}  // namespace game
