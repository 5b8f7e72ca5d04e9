/*
 * Stores a make_unique factory for each animation component in the ComponentRegistry's shared map;
 * a repeated call merely replaces the entries.
 */
#include "platform/anim/RegisterAnimComponents.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ComponentRegistry.h"

namespace platform {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
}

}  // namespace platform
