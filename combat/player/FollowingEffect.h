#pragma once

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

#include <string_view>

namespace game {

// Effects that stay with a character: spawned at a point and kept at that offset from the
// character as it moves.
class FollowingEffect {
public:
    // Null (and logged by the spawn) when the effect set has no such template.
    static platform::GameObject* Spawn(std::string_view effectName, const platform::Vector3& position,
                                       platform::Transform& target);
    // At the target's x and z, keeping the template's own height.
    static platform::GameObject* SpawnOnGround(std::string_view effectName, platform::Transform& target);
    // Follows another character from now on, keeping the offset it had.
    static void         Retarget(platform::GameObject* effect, platform::Transform& target);
};

}  // namespace game
