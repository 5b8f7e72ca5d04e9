/*
 * Keeps one service per scene and picks spots around the player by casting flat rays.
 * GetRandomPoint takes its centre from Centre, its directions from RandomFlatDirection, and falls
 * back on DefaultPoint when there is no player or no try succeeds. The instance, the centre and
 * the fallback point are static, so Create drops the cached point when it makes a new service.
 */
#include "stage/EnemyPointMgr.h"

#include "combat/character/Character.h"
#include "foundation/common/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "stage/EnemyMgr.h"

namespace game {

using platform::Vector3;

EnemyPointMgr& EnemyPointMgr::Create() {
    if (EnemyPointMgr* existing = instance.Get()) {
        return *existing;
    }
    platform::Camera* camera = Common::MainCamera();
    platform::Transform* parent = camera != nullptr ? &camera->GetTransform() : nullptr;
    platform::GameObject& holder = platform::Engine::Current().ActiveScene().CreateObject("EnemyPointMgr", parent);
    EnemyPointMgr& made = holder.AddComponent<EnemyPointMgr>();
    instance = &made;
    // A new service belongs to a new scene, which has a fallback point of its own.
    enemyDefPoint.reset();
    return made;
}

void EnemyPointMgr::SetPointTransform(platform::Transform& centre) {
    playerTransform = &centre;
}

const platform::Transform* EnemyPointMgr::Centre() {
    // The player is looked up only while no centre is held, so a call made before the player
    // exists simply tries again next time.
    if (!playerTransform) {
        if (Character* player = EnemyMgr::PlayerTarget()) {
            playerTransform = &player->GetTransform();
        }
    }
    return playerTransform.Get();
}

Vector3 EnemyPointMgr::DefaultPoint() {
    if (enemyDefPoint) {
        return *enemyDefPoint;
    }
    Vector3 point = Vector3::Zero();
    if (const platform::GameObject* marker = platform::GameObject::Find("EnemyRespawn")) {
        point = marker->GetTransform().Position();
    } else {
        platform::Log::Warning("The stage has no \"EnemyRespawn\"; enemies with no free spot appear at the origin");
    }
    platform::NavMeshHit onMesh;
    if (platform::NavMesh::SamplePosition(point, onMesh, kSnapDistance, platform::NavMesh::kAllAreas)) {
        point = onMesh.position;
    }
    // Whatever was found is kept, even the origin or a point with no mesh within kSnapDistance, so
    // the search and its warning are not repeated until Create clears the cache.
    enemyDefPoint = point;
    return point;
}

Vector3 EnemyPointMgr::RandomFlatDirection() {
    // A point drawn uniformly inside the unit circle gives the direction.
    float x = 0.0f;
    float y = 0.0f;
    // Pairs outside the circle are drawn again, since the square's corners would favour diagonals:
    // (0.9, 0.9) gives 1.62 and is rejected. The exact centre has no direction to normalize.
    do {
        x = platform::Random::Range(-1.0f, 1.0f);
        y = platform::Random::Range(-1.0f, 1.0f);
    } while (x * x + y * y > 1.0f || (x == 0.0f && y == 0.0f));
    return Vector3{x, 0.0f, y}.Normalized();
}

Vector3 EnemyPointMgr::GetRandomPoint() const {
    const platform::Transform* centre = Centre();
    if (centre == nullptr) {
        return DefaultPoint();
    }
    const Vector3 from = centre->Position();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Only a miss draws again; any hit settles the try, long enough or not. The worst case is
        // 11 times 8, or 88 rays.
        for (int draw = 0; draw < kMaxRayDraws; ++draw) {
            const Vector3 dir = RandomFlatDirection();
            platform::RaycastHit hit;
            if (!platform::Physics::Raycast(from, dir, platform::Physics::kInfinity, platform::Physics::kDefaultRaycastLayers, hit)) {
                continue;
            }
            if ((hit.point - from).Magnitude() >= kFreeRayLength) {
                // The integer range leaves out its upper end, hence the + 1 that lets kSpreadHigh
                // come up. The spot stays short of the surface struck: at most 29 units out,
                // against a hit at 30 or more.
                const int spread = platform::Random::Range(kSpreadLow, kSpreadHigh + 1);
                return from + dir * (Common::RespawnDistance + static_cast<float>(spread));
            }
            break;
        }
    }
    return DefaultPoint();
}

}  // namespace game
