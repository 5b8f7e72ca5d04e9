#pragma once

#include "platform/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Native pixel sizes of the sprites in each atlas, which MakePixelPerfect gives a sprite.
// Filled by code or from atlas descriptions: {"sprites": {"UI_LOADING": [64, 64], ...}}.
class SpriteTable {
public:
    static void         Register(std::string_view atlas, std::string_view sprite, int width, int height);
    static std::optional<Vector2> Find(std::string_view atlas, std::string_view sprite);
    // Reads an atlas description from the resources ("UI/Atlas/Lobby"); false (logged) if unusable.
    static bool         LoadAtlas(std::string_view atlas, std::string_view resourcePath);
    static void         Clear();
};

}  // namespace platform
