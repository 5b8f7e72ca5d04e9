#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace game {

// Finds where a new enemy appears: a point 20 to 29 units from the player in open space, found
// with horizontal rays from the player; where none is found, the stage's "EnemyRespawn" point.
class EnemyPointMgr : public platform::Component {
public:
    static constexpr int kTries = 11;
    // Directions drawn per try until a ray strikes something; an open stage gives up the try.
    static constexpr int kMaxRayDraws = 8;
    static constexpr float kFreeRayLength = 30.0f;
    static constexpr int kSpreadLow = -5;            // whole units added to the respawn distance
    static constexpr int kSpreadHigh = 4;
    // How far from the fallback point the navigation mesh is looked for.
    static constexpr float kSnapDistance = 10.0f;

    static inline platform::Ref<EnemyPointMgr> instance;
    // The fallback point of the current scene, once looked up.
    static inline std::optional<platform::Vector3> enemyDefPoint;
    // The ring's centre: the player's active body.
    static inline platform::Ref<platform::Transform> playerTransform;

    // The service of the scene, made under the main camera when it has none yet.
    static EnemyPointMgr& Create();
    static void         SetPointTransform(platform::Transform& centre);

    platform::Vector3   GetRandomPoint() const;
    // "EnemyRespawn" of the current scene (the origin without one), snapped onto the
    // navigation mesh.
    static platform::Vector3 DefaultPoint();

    bool                WantsUpdate() const override { return false; }

private:
    static const platform::Transform* Centre();
    static platform::Vector3 RandomFlatDirection();
};

}  // namespace game
