/*
 * Binds the name a template uses for each render component to the C++ type it stands for.
 */
#include "platform/render/RegisterRenderComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

void RegisterRenderComponents() {
    // The strings are what templates spell, so changing one breaks the templates that use it,
    // while a class can be renamed freely. Renderer, the common base, gets no name here.
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<Projector>("Projector");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Camera>("Camera");
}

}  // namespace platform
