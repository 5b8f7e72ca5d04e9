/*
 * Registers Rigidbody and the collider types under fixed names so that templates can refer to
 * them. Templates depend on these strings: renaming one breaks those that use it, and a new
 * component needs its own call here.
 */
#include "platform/physics/RegisterPhysicsComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
}

}  // namespace platform
