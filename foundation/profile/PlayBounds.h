#pragma once

#include "foundation/profile/Vecter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Small clamps shared by the snapshot records when a stored run is read back: each pulls one
// value into range and says whether it had to.
namespace game::play_bounds {

inline bool ClampInt(std::int32_t& value, std::int32_t low, std::int32_t high) {
    const std::int32_t clamped = std::clamp(value, low, high);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

inline bool ClampCount(std::int32_t& value) {
    return ClampInt(value, 0, INT32_MAX);
}

// NaN counts as 0.
inline bool ClampTime(float& value, float high) {
    const float clamped = std::isfinite(value) ? std::clamp(value, 0.0f, high) : 0.0f;
    const bool changed = !(clamped == value);
    value = clamped;
    return changed;
}

inline bool ClampFinite(Vecter& value) {
    if (value.IsFinite()) {
        return false;
    }
    value = Vecter{};
    return true;
}

}  // namespace game::play_bounds
