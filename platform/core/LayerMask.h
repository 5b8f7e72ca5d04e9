#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The 32 named layers a game object can sit on, and bit masks over them. The names are a project
// setting shared by physics (ray masks, the collision matrix) and cameras, so they live in core.
// Unnamed layers have the empty name.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr           LayerMask() = default;
    constexpr           LayerMask(std::uint32_t bits) : value(bits) {}
    constexpr           operator std::uint32_t() const { return value; }
    constexpr std::uint32_t Value() const { return value; }
    constexpr bool      Contains(int layer) const {
                            return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
                        }

    // The layer number of a name, or -1 when no layer has it.
    static int          NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask    GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static LayerMask    GetMask(const Names&... names) { return GetMask({std::string_view(names)...}); }

    // Names a layer (empty to clear it); out-of-range layers are logged and ignored.
    static void         SetLayerName(int layer, std::string name);
    // Back to the engine's defaults and the game's layers.
    static void         ResetLayerNames();

private:
    static std::array<std::string, kLayerCount>& Names();

    std::uint32_t       value = 0;
};

}  // namespace platform
