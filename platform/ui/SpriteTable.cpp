/*
 * Holds sprite sizes in one map shared by the whole program, keyed by atlas and sprite name
 * together. LoadAtlas checks a JSON description and passes its entries to Register, adding to what
 * is there; Find then answers from the same map until Clear empties it.
 */
#include "platform/ui/SpriteTable.h"

#include "platform/assets/Json.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

#include <map>

namespace platform {
namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
std::map<std::string, Vector2, std::less<>>& Sizes() {
    static std::map<std::string, Vector2, std::less<>> sizes;
    return sizes;
}

std::string Key(std::string_view atlas, std::string_view sprite) {
    std::string key(atlas);
    key.push_back('/');
    key += sprite;
    return key;
}

}  // namespace

void SpriteTable::Register(std::string_view atlas, std::string_view sprite, int width, int height) {
    // Registering a sprite again replaces its size.
    Sizes()[Key(atlas, sprite)] = Vector2(static_cast<float>(width), static_cast<float>(height));
}

std::optional<Vector2> SpriteTable::Find(std::string_view atlas, std::string_view sprite) {
    const auto found = Sizes().find(Key(atlas, sprite));
    if (found == Sizes().end()) {
        return std::nullopt;
    }
    return found->second;
}

bool SpriteTable::LoadAtlas(std::string_view atlas, std::string_view resourcePath) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Errorf("Sprite atlas '{}' not found at '{}'", atlas, resourcePath);
        return false;
    }
    const std::optional<Json> parsed = ParseJson(*text, resourcePath);
    // The default iterator only fills the variable: the test below checks for an object first and
    // stops before comparing it.
    const auto sprites = parsed && parsed->is_object() ? parsed->find("sprites") : Json::const_iterator{};
    if (!parsed || !parsed->is_object() || sprites == parsed->end() || !sprites->is_object()) {
        Log::Errorf("Sprite atlas '{}' has no \"sprites\" object", atlas);
        return false;
    }
    for (const auto& [name, size] : sprites->items()) {
        // A bad entry is logged and skipped while the others still load, and the result stays
        // true.
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
            Log::Errorf("Sprite atlas '{}': sprite '{}' should have [width, height]", atlas, name);
            continue;
        }
        Register(atlas, name, size[0].get<int>(), size[1].get<int>());
    }
    return true;
}

void SpriteTable::Clear() {
    Sizes().clear();
}

}  // namespace platform
