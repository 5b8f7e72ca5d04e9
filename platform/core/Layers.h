#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The 32 layer names, by number. Templates and game code may name layers; objects store numbers.
class Layers {
public:
    static constexpr int kCount = 32;

    // -1 when no layer has that name.
    static int          NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string  LayerToName(int layer);
    static void         SetName(int layer, std::string name);
    // Bit mask of the named layers; unknown names add nothing.
    static int          GetMask(std::initializer_list<std::string_view> names);

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace platform
