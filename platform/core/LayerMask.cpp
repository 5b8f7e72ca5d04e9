/*
 * Keeps one process-wide table of layer names and turns names into numbers and bit masks. Lookups,
 * renames and resets all go through Names(), so a rename shows in the next lookup or mask.
 */
#include "platform/core/LayerMask.h"

#include "platform/base/Log.h"

namespace platform {
namespace {

// Numbers not assigned here, such as 3, 6 and 7, keep the empty name.
std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    // The game's own layers; drops sit on 11 and the magnet tests that number.
    names[8] = "Player";
    names[9] = "Enemy";
    names[10] = "EnemyShield";
    names[11] = "Item";
    names[12] = "Ally";
    names[13] = "EnemyPoint";
    return names;
}

}  // namespace

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names() {
    // Built on first use, so it is ready even for callers in static initializers.
    static std::array<std::string, kLayerCount> names = DefaultNames();
    return names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this an empty name would match the first unnamed layer.
    if (name.empty()) {
        return -1;
    }
    const std::array<std::string, kLayerCount>& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // With duplicate names the lowest number wins.
        if (names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    // The view points into the table, so renaming or resetting layers can invalidate it.
    return Names()[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (const std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) {
            // "Player" and "Item" give 256 | 2048 = 2304.
            bits |= 1u << layer;
        }
    }
    return LayerMask(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Errorf("Layer {} is out of range 0..{}; name '{}' ignored", layer, kLayerCount - 1, name);
        return;
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    Names() = DefaultNames();
}

}  // namespace platform
