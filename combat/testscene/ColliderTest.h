#pragma once

#include "platform/core/Component.h"
#include "platform/physics/PhysicsListener.h"

namespace game {

// Trigger test: sweeps its object along x and complains every frame nothing is in its trigger.
class ColliderTest : public platform::Component, public platform::PhysicsListener {
public:
    static constexpr const char* kNoCollisionText = "no Collision !!!";

    float               length = 3.0f;
    float               speed = 100.0f;

    bool                IsColliding() const { return isCollision; }

    void                OnTriggerEnter(platform::Collider& other) override;
    void                OnTriggerStay(platform::Collider& other) override;
    void                OnTriggerExit(platform::Collider& other) override;
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;

private:
    bool                isCollision = false;
    float               direction = 1.0f;
};

}  // namespace game
