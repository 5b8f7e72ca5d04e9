#include "platform/registry/RegisterPlatformComponents.h"

#include "platform/anim/RegisterAnimComponents.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/nav/RegisterNavComponents.h"
#include "platform/render/RegisterRenderComponents.h"

namespace platform {

void RegisterPlatformComponents() {
    RegisterAnimComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterNavComponents();
    // Physics: its registration function is called here (added with the physics hookup).
}

}  // namespace platform
