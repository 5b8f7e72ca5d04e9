#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A typeface a label can be drawn in, named by its family; a resource text asset holds it as
// {"family": "Noto Sans Devanagari"}. Whatever the family lacks comes from the UI's fallbacks.
class Font {
public:
    explicit            Font(std::string family) : family(std::move(family)) {}

    // None, logged, when the asset is missing or names no family.
    static std::shared_ptr<const Font> Load(std::string_view path);

    const std::string&  Family() const { return family; }

private:
    std::string         family;
};

}  // namespace platform
