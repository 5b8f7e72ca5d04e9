#pragma once

#include "platform/desktop/SpriteStyle.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The desktop's looks for sprite and texture names, from data/Resources/UI/Sprites.json:
//   {"default": {"shape": "RoundedRect", "color": [0.9, 0.9, 0.92]},
//    "sprites": {"UI_WHITE": {"shape": "Rect"}, "Icon_Gold_*": {"shape": "Circle", "icon": "$"}}}
// An entry's fields override the default's. A name finds its own entry, else (ending "_gray")
// its base's look greyed, else the longest "Prefix*" entry it starts with, else the default.
class SpriteStyleTable {
public:
    static constexpr std::string_view kResourcePath = "UI/Sprites";
    static constexpr std::string_view kGraySuffix = "_gray";

    // A missing or broken table is logged and leaves the built-in default.
    void                Load(std::string_view resourcePath = kResourcePath);
    // False (logged) when the text is not a table; broken entries are logged and skipped.
    bool                Parse(std::string_view text, std::string_view sourceName);
    bool                Loaded() const { return loaded; }
    const SpriteStyle&  Find(std::string_view name);
    int                 EntryCount() const { return static_cast<int>(entries.size()); }
    // Every entry, for checks over the shipped table.
    const std::map<std::string, SpriteStyle, std::less<>>& Entries() const { return entries; }

private:
    SpriteStyle         Resolve(std::string_view name) const;

    SpriteStyle         defaultStyle;
    std::map<std::string, SpriteStyle, std::less<>> entries;    // names and "Prefix*" patterns
    std::map<std::string, SpriteStyle, std::less<>> resolved;   // names asked for, found without allocating
    bool                loaded = false;
};

}  // namespace platform
