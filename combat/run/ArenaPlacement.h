#pragma once

#include "platform/math/Vector3.h"

#include <optional>

namespace game {

// Where a place read back from a stored run may be used: on the arena's navigation mesh, or
// anywhere finite in a scene without one. A tampered or broken place gives none.
class ArenaPlacement {
public:
    // How far a stored place may lie from the mesh and still count as on it.
    static constexpr float kSnapDistance = 2.0f;

    ArenaPlacement() = delete;

    // The nearest point of the mesh within kSnapDistance, or none.
    static std::optional<platform::Vector3> OnArena(const platform::Vector3& place);
};

}  // namespace game
