#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ObstacleAvoidanceType.h"

namespace platform {

class NavigationWorld;

// Moves its object over the navigation mesh towards a destination, avoiding walls and other
// agents. The NavigationWorld system steps it; the settings below are read at every step.
// Enabling places it on the mesh at the point nearest its transform; disabling takes it out of
// the crowd and forgets its path.
class NavMeshAgent final : public Component {
public:
    // Settings.
    float               speed = 3.5f;              // metres per second
    float               angularSpeed = 120.0f;     // degrees per second the transform turns
    float               acceleration = 8.0f;
    float               stoppingDistance = 0.0f;   // comes to rest this far (path length) from the end
    bool                autoBraking = true;        // slow down to stop at the end instead of overshooting
    float               radius = 0.5f;
    float               height = 2.0f;
    float               baseOffset = 0.0f;         // the transform sits this far above the mesh
    // In a crowd larger than NavigationWorldSettings::largeCrowdAgents, qualities above the
    // world's largeCrowdAvoidance are lowered to it.
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    bool                isStopped = false;         // brakes to a halt, keeping the path
    bool                updatePosition = true;     // write the simulated position to the transform; while
                                                   // set, moving the transform moves the agent too
    bool                updateRotation = true;     // turn the transform towards the movement

    // The settings above by their names; "obstacleAvoidanceType" by name.
    void                ReadFields(const FieldReader& fields) override;

    // Commands. SetDestination takes the mesh point nearest the target (within
    // NavMeshData::kSnapDistance) and walks as far towards it as the mesh connects; false when
    // the agent is not on a mesh or nothing is near the target, leaving the old path in place.
    bool                SetDestination(const Vector3& target);
    void                ResetPath();
    // Moves the agent at once to the mesh point nearest position; drops its path.
    bool                Warp(const Vector3& position);

    // State.
    Vector3             Destination() const;
    Vector3             Velocity() const { return velocity; }
    Vector3             DesiredVelocity() const { return desiredVelocity; }
    // The simulated position on the mesh; the transform follows it when updatePosition is set.
    Vector3             NextPosition() const { return nextPosition; }
    // Along the path; infinity while the path is being planned, 0 without a path.
    float               RemainingDistance() const;
    bool                HasPath() const;
    // The crowd plans paths at its next step, so this is true from SetDestination until then.
    bool                PathPending() const;
    bool                IsOnNavMesh() const { return crowdIndex >= 0; }

    bool                WantsUpdate() const override { return false; }

protected:
    void                OnEnable() override;
    void                OnDisable() override;

private:
    friend class NavigationWorld;

    NavigationWorld*    world = nullptr;           // set while registered; the world unregisters us
    int                 crowdIndex = -1;
    bool                hasDestination = false;
    Vector3             destination;
    Vector3             velocity;
    Vector3             desiredVelocity;
    Vector3             nextPosition;
    Vector3             lastWrittenPosition;       // to tell when someone else moved the transform
    bool                wroteLastStep = false;     // turning updatePosition back on snaps the transform to us
};

}  // namespace platform
