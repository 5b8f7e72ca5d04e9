/*
 * Keeps process-wide lists of raw pointers to the live render components and hands out filtered
 * copies of them. Components add and remove themselves, so the lists own nothing and a pointer
 * stays good only while its component lives. Meshes, lines and trails share one list and are told
 * apart by type when collected.
 */
#include "platform/render/RenderWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/TrailRenderer.h"

#include <algorithm>

namespace platform {
namespace {

// The render components of the process; the engine is single-threaded.
struct Lists {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<Projector*> projectors;
};

// Built on first call, so a component can register however early it is constructed.
Lists& All() {
    static Lists lists;
    return lists;
}

// Removes without shifting: the last entry fills the gap, so taking B from [A, B, C, D] leaves [A,
// D, C]. List order therefore means nothing. An item that isn't listed changes nothing.
template <typename T>
void Erase(std::vector<T*>& list, T& item) {
    const auto found = std::find(list.begin(), list.end(), &item);
    if (found != list.end()) {
        *found = list.back();
        list.pop_back();
    }
}

template <typename Wanted, typename Held>
void Collect(const std::vector<Held*>& list, std::vector<Wanted*>& out) {
    out.clear();
    for (Held* item : list) {
        if (!item->IsActiveAndEnabled()) {
            continue;
        }
        // Picks the wanted kind out of a wider list; a skinned mesh also passes as a MeshRenderer.
        // Where both types are the same, nothing is dropped here.
        if (Wanted* wanted = dynamic_cast<Wanted*>(item)) {
            out.push_back(wanted);
        }
    }
}

}  // namespace

void RenderWorld::CollectRenderers(std::vector<Renderer*>& out) { Collect(All().renderers, out); }
void RenderWorld::CollectMeshRenderers(std::vector<MeshRenderer*>& out) { Collect(All().renderers, out); }
void RenderWorld::CollectLines(std::vector<LineRenderer*>& out) { Collect(All().renderers, out); }
void RenderWorld::CollectTrails(std::vector<TrailRenderer*>& out) { Collect(All().renderers, out); }
void RenderWorld::CollectLights(std::vector<Light*>& out) { Collect(All().lights, out); }
void RenderWorld::CollectCameras(std::vector<Camera*>& out) { Collect(All().cameras, out); }
void RenderWorld::CollectParticleSystems(std::vector<ParticleSystem*>& out) { Collect(All().particleSystems, out); }
void RenderWorld::CollectProjectors(std::vector<Projector*>& out) { Collect(All().projectors, out); }

// Runs from the base constructor, before the derived part exists, so it stores the address and
// leaves the type test to Collect.
void RenderWorld::Add(Renderer& renderer) { All().renderers.push_back(&renderer); }
void RenderWorld::Remove(Renderer& renderer) { Erase(All().renderers, renderer); }
void RenderWorld::Add(Camera& camera) { All().cameras.push_back(&camera); }
void RenderWorld::Remove(Camera& camera) { Erase(All().cameras, camera); }
void RenderWorld::Add(Light& light) { All().lights.push_back(&light); }
void RenderWorld::Remove(Light& light) { Erase(All().lights, light); }
void RenderWorld::Add(ParticleSystem& system) { All().particleSystems.push_back(&system); }
void RenderWorld::Remove(ParticleSystem& system) { Erase(All().particleSystems, system); }
void RenderWorld::Add(Projector& projector) { All().projectors.push_back(&projector); }
void RenderWorld::Remove(Projector& projector) { Erase(All().projectors, projector); }

}  // namespace platform
