#pragma once

#include "platform/core/Component.h"
#include "platform/physics/PhysicsListener.h"

namespace game {

// A trigger marker on the "EnemyPoint" layer that tells whether anything stands on it.
class EnemyPoint : public platform::Component, public platform::PhysicsListener {
public:
    float               radius = 2.0f;

    // "radius".
    void                ReadFields(const platform::FieldReader& fields) override;

    bool                IsCollision() const { return isCollision; }

    void                OnTriggerEnter(platform::Collider& other) override;
    void                OnTriggerStay(platform::Collider& other) override;
    void                OnTriggerExit(platform::Collider& other) override;

protected:
    // The layer, a trigger sphere resting on the marker and a kinematic body to carry it.
    void                Awake() override;
    void                Update() override;

private:
    bool                isOccupied = false;
    bool                isCollision = false;
};

}  // namespace game
