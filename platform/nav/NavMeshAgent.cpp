#include "platform/nav/NavMeshAgent.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationWorld.h"

namespace platform {

void NavMeshAgent::OnEnable() {
    NavigationWorld* found = Engine::Current().GetSystem<NavigationWorld>();
    if (found == nullptr) {
        Log::Errorf("NavMeshAgent on '{}' cannot move: the engine has no NavigationWorld", Name());
        return;
    }
    found->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (world != nullptr) {
        world->RemoveAgent(*this);
    }
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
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
    return world != nullptr ? world->AgentRemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::HasPath() const {
    return world != nullptr && world->AgentHasPath(*this);
}

bool NavMeshAgent::PathPending() const {
    return world != nullptr && world->AgentPathPending(*this);
}

}  // namespace platform
