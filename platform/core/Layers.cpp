/*
 * Maps layer names to numbers and back through a table held in this class, apart from the one
 * LayerMask keeps. A rename made here is therefore seen by these lookups and masks but not by
 * LayerMask's.
 */
#include "platform/core/Layers.h"

namespace platform {

std::array<std::string, Layers::kCount>& Layers::Names() {
    // The engine's built-in layers and the game's own; drops live on 11.
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> table{};
        table[0] = "Default";
        table[1] = "TransparentFX";
        table[2] = "Ignore Raycast";
        table[4] = "Water";
        table[5] = "UI";
        table[8] = "Player";
        table[9] = "Enemy";
        table[10] = "EnemyShield";
        table[11] = "Item";
        table[12] = "Ally";
        table[13] = "EnemyPoint";
        return table;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers store an empty string, so an empty query would otherwise return one of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        // The scan runs upward, so the lowest layer wins if two share a name.
        if (names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) {
        return {};
    }
    // Returns a copy, which stays valid after a later SetName.
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    // Out-of-range numbers are dropped silently.
    if (layer >= 0 && layer < kCount) {
        Names()[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Enemy" and "EnemyPoint" give 512 | 8192 = 8704.
            mask |= 1 << layer;
        }
    }
    return mask;
}

}  // namespace platform
