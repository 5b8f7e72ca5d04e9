#pragma once

#include <vector>

namespace platform {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Projector;
class Renderer;
class TrailRenderer;

// Every live render component, for a front end to draw. Components enter in their constructor
// and leave in their destructor; the Collect calls keep only those enabled on active objects.
// Each Collect clears and refills the caller's buffer so a frame loop can reuse it.
class RenderWorld {
public:
    static void         CollectRenderers(std::vector<Renderer*>& out);
    static void         CollectMeshRenderers(std::vector<MeshRenderer*>& out);
    static void         CollectLines(std::vector<LineRenderer*>& out);
    static void         CollectTrails(std::vector<TrailRenderer*>& out);
    static void         CollectLights(std::vector<Light*>& out);
    static void         CollectCameras(std::vector<Camera*>& out);
    static void         CollectParticleSystems(std::vector<ParticleSystem*>& out);
    static void         CollectProjectors(std::vector<Projector*>& out);

    // Registration, called by the components themselves.
    static void         Add(Renderer& renderer);
    static void         Remove(Renderer& renderer);
    static void         Add(Camera& camera);
    static void         Remove(Camera& camera);
    static void         Add(Light& light);
    static void         Remove(Light& light);
    static void         Add(ParticleSystem& system);
    static void         Remove(ParticleSystem& system);
    static void         Add(Projector& projector);
    static void         Remove(Projector& projector);
};

}  // namespace platform
