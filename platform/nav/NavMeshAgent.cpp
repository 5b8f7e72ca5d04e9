/*
 * Holds an agent's settings and forwards its commands and state queries to the NavigationWorld
 * that has registered it. Enabling registers the agent and disabling removes it; in between, the
 * world pointer decides whether a call is forwarded. Without it, commands do nothing and queries
 * return fallback values.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationWorld.h"

namespace platform {
namespace {

// The names are the field's text form; changing one changes what ReadFields accepts.
constexpr std::array<EnumName<ObstacleAvoidanceType>, 5> kAvoidanceNames{{
    {"NoObstacleAvoidance", ObstacleAvoidanceType::NoObstacleAvoidance},
    {"LowQualityObstacleAvoidance", ObstacleAvoidanceType::LowQualityObstacleAvoidance},
    {"MedQualityObstacleAvoidance", ObstacleAvoidanceType::MedQualityObstacleAvoidance},
    {"GoodQualityObstacleAvoidance", ObstacleAvoidanceType::GoodQualityObstacleAvoidance},
    {"HighQualityObstacleAvoidance", ObstacleAvoidanceType::HighQualityObstacleAvoidance},
}};

}  // namespace

void NavMeshAgent::ReadFields(const FieldReader& fields) {
    fields.Read("speed", speed);
    fields.Read("angularSpeed", angularSpeed);
    fields.Read("acceleration", acceleration);
    fields.Read("stoppingDistance", stoppingDistance);
    fields.Read("autoBraking", autoBraking);
    fields.Read("radius", radius);
    fields.Read("height", height);
    fields.Read("baseOffset", baseOffset);
    fields.Read("obstacleAvoidanceType", obstacleAvoidanceType, kAvoidanceNames);
    fields.Read("isStopped", isStopped);
    fields.Read("updatePosition", updatePosition);
    fields.Read("updateRotation", updateRotation);
}

void NavMeshAgent::OnEnable() {
    NavigationWorld* found = Engine::Current().GetSystem<NavigationWorld>();
    if (found == nullptr) {
        Log::Errorf("NavMeshAgent on '{}' cannot move: the engine has no NavigationWorld", Name());
        return;
    }
    // The world pointer is not set here; NavigationWorld is a friend and sets it as part of
    // registration.
    found->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // Null when OnEnable found no NavigationWorld or the world has already let the agent go.
    if (world != nullptr) {
        world->RemoveAgent(*this);
    }
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // Registration alone is not enough: crowdIndex is negative while the agent has no place on a
    // mesh.
    if (world == nullptr || !IsOnNavMesh()) {
        Log::Errorf("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh. ('{}')",
                    Name());
        return false;
    }
    return world->SetAgentDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (world != nullptr) {
        world->ResetAgentPath(*this);
    }
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Unlike SetDestination this does not require IsOnNavMesh, so an agent off the mesh can still
    // ask to be placed.
    if (world == nullptr) {
        Log::Errorf("\"Warp\" can only be called on an active agent. ('{}')", Name());
        return false;
    }
    return world->WarpAgent(*this, position);
}

Vector3 NavMeshAgent::Destination() const {
    return world != nullptr ? world->AgentDestination(*this) : destination;
}

float NavMeshAgent::RemainingDistance() const {
    // 0 can also mean there is no path, so check HasPath and PathPending before reading it as
    // arrival.
    return world != nullptr ? world->AgentRemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::HasPath() const {
    return world != nullptr && world->AgentHasPath(*this);
}

bool NavMeshAgent::PathPending() const {
    return world != nullptr && world->AgentPathPending(*this);
}

}  // namespace platform
