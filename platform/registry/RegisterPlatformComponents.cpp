/*
 * Calls the registration function of one module after another, so a single call covers them all; a
 * new component type belongs in its module's own function, and a new module needs a line here.
 */
#include "platform/registry/RegisterPlatformComponents.h"

#include "platform/anim/RegisterAnimComponents.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/nav/RegisterNavComponents.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/ui/RegisterUiComponents.h"

namespace platform {

void RegisterPlatformComponents() {
    RegisterAnimComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterNavComponents();
    RegisterPhysicsComponents();
    RegisterUiComponents();
}

}  // namespace platform
