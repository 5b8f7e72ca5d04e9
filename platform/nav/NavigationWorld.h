#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/ObstacleAvoidanceType.h"

#include <functional>
#include <memory>

namespace platform {

class GameObject;
class NavMeshAgent;
class NavMeshData;
class Scene;

struct NavigationWorldSettings {
    int                 maxAgents = 256;
    float               maxAgentRadius = 2.0f;     // sizes the crowd's neighbour grid
    // While more agents than largeCrowdAgents are on the mesh, agents asking for better avoidance
    // than largeCrowdAvoidance use it: sampling is most of a big crowd's step, and in a press of
    // bodies the finer patterns steer little better. Agents asking for less keep their own.
    int                 largeCrowdAgents = 64;
    ObstacleAvoidanceType largeCrowdAvoidance = ObstacleAvoidanceType::MedQualityObstacleAvoidance;
    bool                buildOnSceneLoad = true;   // with a geometry collector set
    NavBuildSettings    buildSettings;             // for meshes built on scene load
};

// The navigation service: the current navigation mesh and the Detour crowd that moves every
// enabled NavMeshAgent over it. Add it with engine.AddSystem(std::make_unique<NavigationWorld>()).
//
// The crowd steps in FixedStep, after the components' FixedUpdate, with the fixed step's time:
// the same game time gives the same paths and positions at any frame rate, and a time scale of 0
// (no fixed steps) freezes every agent. Destinations set in Update are taken up by the next step.
// After each step the agents' positions and rotations are written to their transforms.
class NavigationWorld final : public EngineSystem {
public:
    using Settings = NavigationWorldSettings;
    // Adds the static geometry of a subtree; the app feeds it from the stage's colliders.
    using GeometryCollector = std::function<void(const GameObject& root, NavGeometry& geometry)>;

    explicit            NavigationWorld(Settings settings = {});
                        NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld&    operator=(const NavigationWorld&) = delete;
                        ~NavigationWorld() override;

    // The mesh agents walk on. Changing it puts every enabled agent back onto the new mesh at the
    // point nearest to it, keeping its destination.
    void                SetNavMeshData(std::shared_ptr<const NavMeshData> data);
    // Clears the mesh only if it is still the given one.
    void                RemoveNavMeshData(const NavMeshData& data);
    const std::shared_ptr<const NavMeshData>& CurrentNavMesh() const;

    // Where stage geometry comes from.
    void                SetGeometryCollector(GeometryCollector collector);
    bool                HasGeometryCollector() const;
    void                CollectGeometry(const GameObject& root, NavGeometry& geometry) const;
    // Collects every root of the scene, bakes and installs the mesh; false when nothing was built.
    bool                BuildFromScene(const Scene& scene, const NavBuildSettings& settings);

    int                 AgentCount() const;        // enabled agents, on the mesh or not
    int                 AgentsOnNavMesh() const;
    const Settings&     GetSettings() const;

    void                FixedStep(float fixedDeltaTime) override;
    void                SceneLoaded(Scene& scene) override;
    void                SceneUnloading(Scene& scene) override;

private:
    friend class NavMeshAgent;

    // Called by NavMeshAgent.
    void                AddAgent(NavMeshAgent& agent);
    void                RemoveAgent(NavMeshAgent& agent);
    bool                SetAgentDestination(NavMeshAgent& agent, const Vector3& target);
    void                ResetAgentPath(NavMeshAgent& agent);
    bool                WarpAgent(NavMeshAgent& agent, const Vector3& position);
    float               AgentRemainingDistance(const NavMeshAgent& agent) const;
    bool                AgentHasPath(const NavMeshAgent& agent) const;
    bool                AgentPathPending(const NavMeshAgent& agent) const;
    Vector3             AgentDestination(const NavMeshAgent& agent) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
