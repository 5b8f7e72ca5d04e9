#pragma once

#include <string>

namespace platform {

// One step of typing into a text field, as the keyboard gave it; a frame keeps them in order.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit };

    Kind                kind = Kind::Insert;
    std::string         text;                   // Insert: what was typed, committed or pasted
};

}  // namespace platform
