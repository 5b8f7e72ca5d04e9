/*
 * Enters the agent and surface component types in the component registry, each under its class
 * name as a string.
 */
#include "platform/nav/RegisterNavComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace platform {

void RegisterNavComponents() {
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface");
}

}  // namespace platform
