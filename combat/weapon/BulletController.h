#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

// Moves a tracer, slug, rocket or stream bolt along its forward direction and destroys it when
// its lifetime or its distance is used up; a tracer given the ray's length vanishes where the
// ray struck.
class BulletController : public platform::Component {
public:
    float               speed = 0.0f;
    float               lifeTime = 5.0f;
    // Distance left to travel.
    float               dist = 10000.0f;
    // Moves along its own axes rather than the world's.
    bool                isLocal = false;
    platform::Ref<platform::Transform> node;
    // Game time at creation (or at the last Reset).
    float               spawnTime = 0.0f;

    // "speed", "lifeTime", "dist", "isLocal".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                Reset();

protected:
    void                Awake() override;
    void                Update() override;
};

}  // namespace game
