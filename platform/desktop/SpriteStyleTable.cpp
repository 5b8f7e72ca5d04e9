/*
 * Reads a JSON table of sprite looks and answers which look a name should have. Parse builds the
 * default style first and then each entry as a copy of it with its own fields laid over. Find
 * answers from a cache and falls back to Resolve, which tries the exact name, the grey suffix, the
 * wildcard patterns and the default, in that order. Parse empties the cache along with the
 * entries, so a reference from Find must not be kept across a Parse or Load.
 */
#include "platform/desktop/SpriteStyleTable.h"

#include "platform/assets/Json.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, SpriteShape>, 6> kShapes{{
    {"Rect", SpriteShape::Rect}, {"RoundedRect", SpriteShape::RoundedRect}, {"Frame", SpriteShape::Frame},
    {"Circle", SpriteShape::Circle}, {"Ring", SpriteShape::Ring}, {"Diamond", SpriteShape::Diamond},
}};
constexpr int kMinSize = 8;
constexpr int kMaxSize = 512;

// Accepts three or four numbers and leaves out untouched on failure, which is how a bad field
// keeps its base value. Components are not clamped.
bool ReadColor(const Json& value, Color& out) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4) ||
        !std::all_of(value.begin(), value.end(), [](const Json& c) { return c.is_number(); })) {
        return false;
    }
    // Three components mean an opaque colour: [1, 0.5, 0] gets alpha 1.
    out = Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value.size() == 4 ? value[3].get<float>() : 1.0f);
    return true;
}

// Zero is a valid length; negative numbers and other types are refused and leave out as it was.
bool ReadLength(const Json& value, float& out) {
    if (!value.is_number() || value.get<float>() < 0.0f) {
        return false;
    }
    out = value.get<float>();
    return true;
}

bool ReadShape(const Json& value, SpriteShape& out) {
    for (const auto& [name, shape] : kShapes) {
        // The match is exact, case included: "circle" is refused where "Circle" is accepted.
        if (value.is_string() && value.get<std::string>() == name) {
            out = shape;
            return true;
        }
    }
    return false;
}

Color Greyed(const Color& color) {
    // Weights the channels by how bright they look, then darkens by a quarter: white becomes 0.75
    // and pure red about 0.22.
    const float grey = (color.r * 0.299f + color.g * 0.587f + color.b * 0.114f) * 0.75f;
    return Color(grey, grey, grey, color.a);
}

// Reads an entry's fields over a base; a field of the wrong shape is logged and keeps the base's.
SpriteStyle ReadStyle(const Json& fields, const SpriteStyle& base, std::string_view name, std::string_view source) {
    SpriteStyle style = base;
    // The key is the entry's name, pattern star included, so the names matched by one pattern
    // share one key and with it one picture.
    style.key = std::string(name);
    for (const auto& [field, value] : fields.items()) {
        bool good = true;
        if (field == "shape") {
            good = ReadShape(value, style.shape);
        } else if (field == "color") {
            good = ReadColor(value, style.color);
        } else if (field == "outlineColor") {
            good = ReadColor(value, style.outlineColor);
        } else if (field == "iconColor") {
            good = ReadColor(value, style.iconColor);
        } else if (field == "outline") {
            good = ReadLength(value, style.outline);
        } else if (field == "radius") {
            good = ReadLength(value, style.radius);
        } else if (field == "thickness") {
            good = ReadLength(value, style.thickness);
        } else if (field == "iconScale") {
            good = ReadLength(value, style.iconScale);
        } else if (field == "size") {
            good = value.is_number_integer();
            // A whole number out of range is pulled in without a log line: 1000 becomes 512. A
            // fraction counts as a bad field.
            style.size = good ? std::clamp(value.get<int>(), kMinSize, kMaxSize) : style.size;
        } else if (field == "icon") {
            good = value.is_string();
            style.icon = good ? value.get<std::string>() : style.icon;
        } else {
            Log::Warningf("{}: sprite '{}' has an unknown field \"{}\"", source, name, field);
        }
        if (!good) {
            Log::Errorf("{}: sprite '{}' has a bad \"{}\"; it keeps the default", source, name, field);
        }
    }
    return style;
}

}  // namespace

void SpriteStyleTable::Load(std::string_view resourcePath) {
    // Set even when the file turns out to be missing, so a caller that checks Loaded each frame
    // does not retry and log each time.
    loaded = true;
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Errorf("Sprite styles not found at '{}'; every sprite takes the default look", resourcePath);
        return;
    }
    Parse(*text, resourcePath);
}

bool SpriteStyleTable::Parse(std::string_view text, std::string_view sourceName) {
    loaded = true;
    entries.clear();
    // Cached answers were worked out from the old entries and would hide the new ones.
    resolved.clear();
    defaultStyle = SpriteStyle{};
    const std::optional<Json> parsed = ParseJson(text, sourceName);
    if (!parsed || !parsed->is_object()) {
        Log::Errorf("{}: sprite styles should be an object", sourceName);
        return false;
    }
    // Must come before the sprites, since each entry copies defaultStyle as it stands when the
    // entry is read.
    if (const auto found = parsed->find("default"); found != parsed->end()) {
        if (found->is_object()) {
            defaultStyle = ReadStyle(*found, defaultStyle, "default", sourceName);
        } else {
            Log::Errorf("{}: \"default\" should be an object", sourceName);
        }
    }
    const auto sprites = parsed->find("sprites");
    if (sprites == parsed->end() || !sprites->is_object()) {
        Log::Errorf("{}: no \"sprites\" object", sourceName);
        return false;
    }
    for (const auto& [name, fields] : sprites->items()) {
        if (!fields.is_object()) {
            Log::Errorf("{}: sprite '{}' should be an object", sourceName, name);
            continue;
        }
        entries.emplace(name, ReadStyle(fields, defaultStyle, name, sourceName));
    }
    return true;
}

SpriteStyle SpriteStyleTable::Resolve(std::string_view name) const {
    if (const auto found = entries.find(name); found != entries.end()) {
        return found->second;
    }
    // The length test keeps a bare "_gray" from resolving an empty base name. Each recursion drops
    // one suffix, so it ends.
    if (name.size() > kGraySuffix.size() && name.ends_with(kGraySuffix)) {
        SpriteStyle grey = Resolve(name.substr(0, name.size() - kGraySuffix.size()));
        // A key of its own keeps the grey picture apart from the coloured one it was made from.
        grey.key += kGraySuffix;
        grey.color = Greyed(grey.color);
        grey.outlineColor = Greyed(grey.outlineColor);
        grey.iconColor = Greyed(grey.iconColor);
        return grey;
    }
    const SpriteStyle* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [pattern, style] : entries) {
        if (pattern.ends_with('*')) {
            const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - 1);
            // The longest prefix wins: "Icon_Gold_3" takes "Icon_Gold_*" over "Icon_*". The null
            // test lets a lone "*", whose prefix has length zero, match as well.
            if (name.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
                best = &style;
                bestLength = prefix.size();
            }
        }
    }
    if (best != nullptr) {
        return *best;
    }
    if (loaded && !name.empty()) {
        Log::Infof("Sprite '{}' has no style; it takes the default look", name);
    }
    SpriteStyle fallback = defaultStyle;
    // The built-in default has an empty key, so it is set here; names that end up here all share
    // one picture.
    fallback.key = "default";
    return fallback;
}

const SpriteStyle& SpriteStyleTable::Find(std::string_view name) {
    if (const auto found = resolved.find(name); found != resolved.end()) {
        return found->second;
    }
    // Adding to a std::map leaves references to its other elements valid, so earlier results
    // survive later calls. Caching also limits the no-style log line to once per name.
    return resolved.emplace(std::string(name), Resolve(name)).first->second;
}

}  // namespace platform
