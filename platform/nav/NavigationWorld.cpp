/*
 * Moves NavMeshAgents over the current mesh with a Detour crowd. SetNavMeshData swaps the mesh,
 * rebuilds the crowd and puts the registered agents back on it; agents without a place wait in the
 * list for the next mesh. Each FixedStep first takes in transforms moved from outside, then sends
 * agent settings and speed caps to the crowd, advances it and writes the results back. A live
 * crowd implies a live mesh, which is why methods test only the crowd before they use Mesh().
 * bySlot and the agents' crowdIndex mirror each other and must change together.
 */
#include "platform/nav/NavigationWorld.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavArea.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshDataImpl.h"
#include "platform/nav/NavMeshSurface.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr float kExternalMoveEpsilon = 1e-3f;
// A transform moved further than this by someone else is placed anew rather than slid over the
// surface (a slide is searched only a few polygons deep).
constexpr float kMaxSurfaceSlide = 2.0f;
constexpr int kMaxCorners = 256;
constexpr float kMinTurnSpeed = 0.05f;
// Multiplied by the agent's radius: a radius of 0.5 looks for neighbours within 6 and for path
// shortcuts within 15.
constexpr float kCollisionRangeRadii = 12.0f;
constexpr float kPathOptimizationRadii = 30.0f;

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// Sampling patterns of the four avoidance qualities: (divisions, rings, depth).
constexpr std::array<std::array<unsigned char, 3>, 4> kAvoidanceQuality = {{
    {5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3},
}};

bool IsPending(const dtCrowdAgent& crowdAgent) {
    return crowdAgent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           crowdAgent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           crowdAgent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Walking a known path: planned, or being replanned while the old one is followed.
bool IsFollowingPath(const dtCrowdAgent& crowdAgent) {
    return crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID || (IsPending(crowdAgent) && crowdAgent.targetReplan);
}

Vector3 FeetOf(const NavMeshAgent& agent) {
    return agent.GetTransform().Position() - Vector3::Up() * agent.baseOffset;
}

// Yaw is measured from +z towards +x, so a velocity along +x gives 90 degrees. The turn is cut to
// maxDegrees: facing 10 with a target of 90 and a limit of 6 turns by 6 and leaves the rest for
// later steps.
void TurnTowards(Transform& placement, const Vector3& velocity, float maxDegrees) {
    const Vector3 flat{velocity.x, 0.0f, velocity.z};
    if (flat.Magnitude() < kMinTurnSpeed || maxDegrees <= 0.0f) {
        return;
    }
    const Vector3 forward = placement.Forward();
    const float targetYaw = Mathf::Atan2(flat.x, flat.z) * Mathf::kRad2Deg;
    // A body looking straight up or down has no yaw to turn from, so it takes the target yaw at
    // once, without the turn limit and without its tilt.
    if (std::abs(forward.x) + std::abs(forward.z) < 1e-4f) {
        placement.SetRotation(Quaternion::Euler(0.0f, targetYaw, 0.0f));
        return;
    }
    const float currentYaw = Mathf::Atan2(forward.x, forward.z) * Mathf::kRad2Deg;
    const float turn = Mathf::DeltaAngle(currentYaw, Mathf::MoveTowardsAngle(currentYaw, targetYaw, maxDegrees));
    // About world up, so a tilted body keeps its tilt.
    placement.SetRotation(Quaternion::AngleAxis(turn, Vector3::Up()) * placement.Rotation());
}

}  // namespace

struct NavigationWorld::Impl {
    explicit Impl(Settings worldSettings) : settings(worldSettings) {
        // The crowd's agent array and bySlot take their size from maxAgents, and the crowd derives
        // its grid cell size from the radius, so neither may be zero or negative.
        settings.maxAgents = std::max(settings.maxAgents, 1);
        settings.maxAgentRadius = std::max(settings.maxAgentRadius, 0.1f);
        settings.largeCrowdAgents = std::max(settings.largeCrowdAgents, 0);
    }

    NavMeshData::Impl&  Mesh() const { return data->Internals(); }
    // The mesh point nearest target; a crowd chasing one target asks for the same point once per
    // agent, so the last answer is kept.
    dtPolyRef           LocateTarget(const Vector3& target, Vector3& nearest);
    void                CreateCrowd();
    dtCrowdAgentParams  ParamsFor(const NavMeshAgent& agent) const;
    ObstacleAvoidanceType AvoidanceFor(const NavMeshAgent& agent) const;
    float               SpeedCap(const NavMeshAgent& agent, const dtCrowdAgent& crowdAgent) const;
    float               DistanceThroughCorners(const dtCrowdAgent& crowdAgent) const;
    bool                Place(NavMeshAgent& agent, const Vector3& feet);
    void                Unplace(NavMeshAgent& agent);
    void                FollowExternalMove(NavMeshAgent& agent);
    void                WriteBack(NavMeshAgent& agent, float deltaTime);

    Settings            settings;
    // The crowd points into the mesh, so it is declared after it and goes first.
    std::shared_ptr<const NavMeshData> data;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    std::vector<NavMeshAgent*> agents;             // enabled agents, placed or not
    std::vector<NavMeshAgent*> bySlot;             // crowd slot -> agent
    int                 crowdSize = 0;             // agents in the crowd at the start of the step
    GeometryCollector   collector;
    // One filter serves point lookup, corridor moves and the crowd's planning (copied in
    // CreateCrowd), so all three agree on which polygons may be used.
    dtQueryFilter       filter = FilterForAreaMask(NavArea::kAllAreas);
    struct LocatedTarget {
        bool            valid = false;             // cleared whenever the mesh changes
        Vector3         target;
        Vector3         nearest;
        dtPolyRef       ref = 0;
    };
    LocatedTarget       lastTarget;
    mutable std::vector<float> cornerVerts = std::vector<float>(kMaxCorners * 3);
    mutable std::vector<unsigned char> cornerFlags = std::vector<unsigned char>(kMaxCorners);
    mutable std::vector<dtPolyRef> cornerPolys = std::vector<dtPolyRef>(kMaxCorners);
};

// On failure crowd stays null, which the other methods take as no navigation: agents remain
// registered but unplaced until a later mesh.
void NavigationWorld::Impl::CreateCrowd() {
    crowd.reset(dtAllocCrowd());
    if (!crowd || !crowd->init(settings.maxAgents, settings.maxAgentRadius, Mesh().navMesh.get())) {
        Log::Error("Navigation crowd could not be made; agents will not move");
        crowd.reset();
        return;
    }
    // Preset 0 supplies the weights and other values; only the three sampling numbers differ
    // between presets 0 to 3.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    for (std::size_t quality = 0; quality < kAvoidanceQuality.size(); ++quality) {
        avoidance.adaptiveDivs = kAvoidanceQuality[quality][0];
        avoidance.adaptiveRings = kAvoidanceQuality[quality][1];
        avoidance.adaptiveDepth = kAvoidanceQuality[quality][2];
        crowd->setObstacleAvoidanceParams(static_cast<int>(quality), &avoidance);
    }
    *crowd->getEditableFilter(0) = filter;
    bySlot.assign(static_cast<std::size_t>(settings.maxAgents), nullptr);
}

// Used when an agent is placed and again in each FixedStep, so changed agent fields reach the
// crowd without a new placement. Sizes are raised to at least 0.01, speed and acceleration to at
// least 0.
dtCrowdAgentParams NavigationWorld::Impl::ParamsFor(const NavMeshAgent& agent) const {
    dtCrowdAgentParams params{};
    params.radius = std::max(agent.radius, 0.01f);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    params.collisionQueryRange = params.radius * kCollisionRangeRadii;
    params.pathOptimizationRange = params.radius * kPathOptimizationRadii;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    const ObstacleAvoidanceType avoidance = AvoidanceFor(agent);
    if (avoidance != ObstacleAvoidanceType::NoObstacleAvoidance) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // Avoiding types count from 1 while the presets count from 0: a type with value 1 uses the
        // first row of kAvoidanceQuality, {5, 2, 1}.
        params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(avoidance) - 1);
    }
    params.queryFilterType = 0;
    return params;
}

dtPolyRef NavigationWorld::Impl::LocateTarget(const Vector3& target, Vector3& nearest) {
    // Exact comparison: a query is a pure function of the point on an unchanging mesh.
    if (!lastTarget.valid || !(lastTarget.target == target)) {
        lastTarget.ref = Mesh().Locate(target, NavMeshData::kSnapDistance, filter, lastTarget.nearest);
        lastTarget.valid = true;
        lastTarget.target = target;
    }
    nearest = lastTarget.nearest;
    return lastTarget.ref;
}

ObstacleAvoidanceType NavigationWorld::Impl::AvoidanceFor(const NavMeshAgent& agent) const {
    // This only lowers quality. With a limit of 100, 100 placed agents keep their own type; at 101
    // those above largeCrowdAvoidance are cut to it and the others are untouched.
    if (crowdSize > settings.largeCrowdAgents && agent.obstacleAvoidanceType > settings.largeCrowdAvoidance) {
        return settings.largeCrowdAvoidance;
    }
    return agent.obstacleAvoidanceType;
}

// Adds the legs from the agent through the corners the crowd found in its last update: from
// (0,0,0) through (3,0,0) to (3,0,4) gives 3 + 4 = 7. Without corners it is the straight line to
// the corridor's end.
float NavigationWorld::Impl::DistanceThroughCorners(const dtCrowdAgent& crowdAgent) const {
    Vector3 from = FromDetour(crowdAgent.npos);
    if (crowdAgent.ncorners == 0) {
        return Vector3::Distance(from, FromDetour(crowdAgent.corridor.getTarget()));
    }
    float distance = 0.0f;
    for (int corner = 0; corner < crowdAgent.ncorners; ++corner) {
        const Vector3 to = FromDetour(&crowdAgent.cornerVerts[corner * 3]);
        distance += Vector3::Distance(from, to);
        from = to;
    }
    return distance;
}

// The result becomes the crowd's maxSpeed, so a stopped agent keeps its path and walks on once
// isStopped is cleared, without a new request. Agents with no path to measure get their plain
// speed.
float NavigationWorld::Impl::SpeedCap(const NavMeshAgent& agent, const dtCrowdAgent& crowdAgent) const {
    if (agent.isStopped) {
        return 0.0f;
    }
    const float speed = std::max(agent.speed, 0.0f);
    if (!agent.hasDestination || !IsFollowingPath(crowdAgent)) {
        return speed;
    }
    // The crowd knows a few corners ahead; their length is a lower bound of what is left, exact
    // once the last of them is the end.
    const float slack = DistanceThroughCorners(crowdAgent) - std::max(agent.stoppingDistance, 0.0f);
    if (slack <= 0.0f) {
        return 0.0f;
    }
    // With acceleration 8, speed 3.5 and slack 1, the formula below gives 4 and the cap stays 3.5;
    // at slack 0.25 it gives 2.
    if (!agent.autoBraking) {
        return speed;
    }
    // The speed from which the agent can still stop in the slack left.
    return std::min(speed, std::sqrt(2.0f * std::max(agent.acceleration, 0.0f) * slack));
}

// Needs a crowd and an agent that holds no slot. On failure the agent keeps crowdIndex -1 and
// stays in the agents list, so the next mesh tries again. hasDestination is left to the callers,
// since a new slot starts without a target.
bool NavigationWorld::Impl::Place(NavMeshAgent& agent, const Vector3& feet) {
    Vector3 nearest;
    if (Mesh().Locate(feet, NavMeshData::kSnapDistance, filter, nearest) == 0) {
        Log::Warningf("NavMeshAgent on '{}' is not within {} m of the navigation mesh and was not placed", agent.Name(),
                      NavMeshData::kSnapDistance);
        return false;
    }
    float position[3];
    ToDetour(nearest, position);
    const dtCrowdAgentParams params = ParamsFor(agent);
    const int slot = crowd->addAgent(position, &params);
    if (slot < 0) {
        Log::Errorf("NavMeshAgent on '{}' was not placed: the crowd is full ({} agents)", agent.Name(),
                    settings.maxAgents);
        return false;
    }
    bySlot[static_cast<std::size_t>(slot)] = &agent;
    agent.crowdIndex = slot;
    agent.nextPosition = nearest;
    agent.velocity = Vector3::Zero();
    agent.desiredVelocity = Vector3::Zero();
    agent.wroteLastStep = agent.updatePosition;
    if (agent.updatePosition) {
        // Recorded so that FollowExternalMove does not take this placement for a move from
        // outside.
        agent.lastWrittenPosition = nearest + Vector3::Up() * agent.baseOffset;
        agent.GetTransform().SetPosition(agent.lastWrittenPosition);
    }
    return true;
}

// May be called for an agent without a slot. It leaves hasDestination and destination alone, which
// lets SetNavMeshData ask for the same destination on the next mesh, even after a time with no
// mesh.
void NavigationWorld::Impl::Unplace(NavMeshAgent& agent) {
    if (agent.crowdIndex < 0) {
        return;
    }
    if (crowd) {
        crowd->removeAgent(agent.crowdIndex);
    }
    bySlot[static_cast<std::size_t>(agent.crowdIndex)] = nullptr;
    agent.crowdIndex = -1;
    agent.velocity = Vector3::Zero();
    agent.desiredVelocity = Vector3::Zero();
}

void NavigationWorld::Impl::FollowExternalMove(NavMeshAgent& agent) {
    // Without a write in the last step lastWrittenPosition is out of date, and the difference
    // would look like a move.
    if (!agent.updatePosition || !agent.wroteLastStep) {
        return;
    }
    const Vector3 current = agent.GetTransform().Position();
    if ((current - agent.lastWrittenPosition).SqrMagnitude() <= kExternalMoveEpsilon * kExternalMoveEpsilon) {
        return;
    }
    const Vector3 feet = current - Vector3::Up() * agent.baseOffset;
    dtCrowdAgent& crowdAgent = *crowd->getEditableAgent(agent.crowdIndex);
    if (Vector3::Distance(feet, FromDetour(crowdAgent.npos)) <= kMaxSurfaceSlide) {
        // Slide over the surface: whoever moved us cannot push us through a wall.
        float wanted[3];
        ToDetour(feet, wanted);
        crowdAgent.corridor.movePosition(wanted, Mesh().query.get(), &filter);
        // The corridor may stop short of the wanted point, so the crowd takes the corridor's
        // position. The reset boundary makes the next update gather nearby walls again.
        dtVcopy(crowdAgent.npos, crowdAgent.corridor.getPos());
        crowdAgent.boundary.reset();
        return;
    }
    // The destination is copied and its flag cleared before the new placement. An agent that
    // cannot be placed ends up without a destination, and one that can gets a freshly planned path
    // from its new slot.
    const bool hadDestination = agent.hasDestination;
    const Vector3 destination = agent.destination;
    Unplace(agent);
    agent.hasDestination = false;
    if (Place(agent, feet) && hadDestination) {
        agent.world->SetAgentDestination(agent, destination);
    }
}

void NavigationWorld::Impl::WriteBack(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent& crowdAgent = *crowd->getAgent(agent.crowdIndex);
    // Detour marks an agent invalid when it has no polygon to stand on; the agent and its
    // transform then keep their last values.
    if (crowdAgent.state == DT_CROWDAGENT_STATE_INVALID) {
        return;
    }
    agent.nextPosition = FromDetour(crowdAgent.npos);
    agent.velocity = FromDetour(crowdAgent.vel);
    // vel is the velocity actually reached; nvel is what avoidance chose before the acceleration
    // limit was applied.
    agent.desiredVelocity = FromDetour(crowdAgent.nvel);
    Transform& placement = agent.GetTransform();
    agent.wroteLastStep = agent.updatePosition;
    if (agent.updatePosition) {
        agent.lastWrittenPosition = agent.nextPosition + Vector3::Up() * agent.baseOffset;
        placement.SetPosition(agent.lastWrittenPosition);
    }
    if (agent.updateRotation) {
        TurnTowards(placement, agent.velocity, agent.angularSpeed * deltaTime);
    }
}

NavigationWorld::NavigationWorld(Settings settings) : impl(std::make_unique<Impl>(settings)) {}

NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : impl->agents) {
        agent->world = nullptr;
        agent->crowdIndex = -1;
    }
}

// The order matters: agents give up their slots while the old crowd exists, the crowd goes before
// the mesh it points into, and the cached target goes because its polygon reference belongs to the
// old mesh. Passing null stops there, leaving the agents unplaced with their destinations
// remembered.
void NavigationWorld::SetNavMeshData(std::shared_ptr<const NavMeshData> data) {
    for (NavMeshAgent* agent : impl->agents) {
        impl->Unplace(*agent);
    }
    impl->crowd.reset();
    impl->lastTarget.valid = false;
    impl->data = std::move(data);
    if (!impl->data) {
        return;
    }
    impl->CreateCrowd();
    if (!impl->crowd) {
        return;
    }
    for (NavMeshAgent* agent : impl->agents) {
        const bool hadDestination = agent->hasDestination;
        agent->hasDestination = false;
        if (impl->Place(*agent, FeetOf(*agent)) && hadDestination) {
            SetAgentDestination(*agent, agent->destination);
        }
    }
}

void NavigationWorld::RemoveNavMeshData(const NavMeshData& data) {
    if (impl->data.get() == &data) {
        SetNavMeshData(nullptr);
    }
}

const std::shared_ptr<const NavMeshData>& NavigationWorld::CurrentNavMesh() const {
    return impl->data;
}

void NavigationWorld::SetGeometryCollector(GeometryCollector collector) {
    impl->collector = std::move(collector);
}

bool NavigationWorld::HasGeometryCollector() const {
    return static_cast<bool>(impl->collector);
}

void NavigationWorld::CollectGeometry(const GameObject& root, NavGeometry& geometry) const {
    if (impl->collector) {
        impl->collector(root, geometry);
    }
}

bool NavigationWorld::BuildFromScene(const Scene& scene, const NavBuildSettings& settings) {
    NavGeometry geometry;
    for (const GameObject* root : scene.RootObjects()) {
        CollectGeometry(*root, geometry);
    }
    if (geometry.Empty()) {
        Log::Infof("Scene '{}' has no navigation geometry; agents there cannot move", scene.Name());
        return false;
    }
    std::shared_ptr<NavMeshData> data = NavMeshBuilder::BuildNavMeshData(geometry, settings);
    if (!data) {
        return false;
    }
    SetNavMeshData(std::move(data));
    return true;
}

int NavigationWorld::AgentCount() const {
    return static_cast<int>(impl->agents.size());
}

int NavigationWorld::AgentsOnNavMesh() const {
    return static_cast<int>(std::count_if(impl->agents.begin(), impl->agents.end(),
                                          [](const NavMeshAgent* agent) { return agent->IsOnNavMesh(); }));
}

const NavigationWorld::Settings& NavigationWorld::GetSettings() const {
    return impl->settings;
}

void NavigationWorld::FixedStep(float fixedDeltaTime) {
    if (!impl->crowd || fixedDeltaTime <= 0.0f) {
        return;
    }
    // Place and Unplace change entries of bySlot but not its length, so walking by index stays
    // valid. An agent moved to a later slot is met again and left alone, because Place has just
    // recorded its position.
    for (std::size_t slot = 0; slot < impl->bySlot.size(); ++slot) {
        if (NavMeshAgent* agent = impl->bySlot[slot]) {
            impl->FollowExternalMove(*agent);
        }
    }
    // Counted after the outside moves, which may drop agents, and before ParamsFor, which chooses
    // avoidance by this number.
    impl->crowdSize = static_cast<int>(std::count_if(impl->bySlot.begin(), impl->bySlot.end(),
                                                     [](const NavMeshAgent* agent) { return agent != nullptr; }));
    for (std::size_t slot = 0; slot < impl->bySlot.size(); ++slot) {
        if (NavMeshAgent* agent = impl->bySlot[slot]) {
            const int index = static_cast<int>(slot);
            dtCrowdAgentParams params = impl->ParamsFor(*agent);
            params.maxSpeed = impl->SpeedCap(*agent, *impl->crowd->getAgent(index));
            impl->crowd->updateAgentParameters(index, &params);
        }
    }
    impl->crowd->update(fixedDeltaTime, nullptr);
    for (std::size_t slot = 0; slot < impl->bySlot.size(); ++slot) {
        if (NavMeshAgent* agent = impl->bySlot[slot]) {
            impl->WriteBack(*agent, fixedDeltaTime);
        }
    }
}

void NavigationWorld::SceneLoaded(Scene& scene) {
    // A scene with its own surface bakes itself when that starts.
    if (impl->settings.buildOnSceneLoad && impl->collector && scene.FindObjectOfType<NavMeshSurface>(true) == nullptr) {
        BuildFromScene(scene, impl->settings.buildSettings);
    }
}

void NavigationWorld::SceneUnloading(Scene&) {
    SetNavMeshData(nullptr);
}

// The agent must not be registered already: a second entry would make SetNavMeshData place it
// twice. With no crowd it waits in the list.
void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    agent.world = this;
    agent.hasDestination = false;
    impl->agents.push_back(&agent);
    if (impl->crowd) {
        impl->Place(agent, FeetOf(agent));
    }
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    // Frees the slot first, as bySlot would otherwise keep pointing at the agent.
    impl->Unplace(agent);
    std::erase(impl->agents, &agent);
    agent.world = nullptr;
    agent.hasDestination = false;
}

bool NavigationWorld::SetAgentDestination(NavMeshAgent& agent, const Vector3& target) {
    if (agent.crowdIndex < 0 || !impl->crowd) {
        return false;
    }
    Vector3 nearest;
    const dtPolyRef ref = impl->LocateTarget(target, nearest);
    if (ref == 0) {
        return false;
    }
    float wanted[3];
    ToDetour(nearest, wanted);
    dtCrowdAgent& crowdAgent = *impl->crowd->getEditableAgent(agent.crowdIndex);
    // A chased target moves a little every frame: slide the path's end after it instead of
    // planning anew, which would keep every chaser on a half-planned path.
    if (agent.hasDestination && crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID &&
        crowdAgent.corridor.moveTargetPosition(wanted, impl->Mesh().query.get(), &impl->filter) &&
        crowdAgent.corridor.getLastPoly() == ref && dtVdist2DSqr(crowdAgent.corridor.getTarget(), wanted) < 1e-4f) {
        // Reached only if the slid end lies in the located polygon and within 0.01 of the wanted
        // point on the ground plane (1e-4 squared). An end held back by a wall fails that test and
        // a full request follows. The crowd replans from targetRef and targetPos, so both must
        // follow the corridor.
        crowdAgent.targetRef = ref;
        dtVcopy(crowdAgent.targetPos, wanted);
        agent.destination = nearest;
        return true;
    }
    if (!impl->crowd->requestMoveTarget(agent.crowdIndex, ref, wanted)) {
        return false;
    }
    agent.hasDestination = true;
    agent.destination = nearest;
    return true;
}

void NavigationWorld::ResetAgentPath(NavMeshAgent& agent) {
    if (agent.crowdIndex >= 0 && impl->crowd) {
        impl->crowd->resetMoveTarget(agent.crowdIndex);
    }
    // Cleared even without a slot, so that a later mesh does not bring the old destination back.
    agent.hasDestination = false;
}

bool NavigationWorld::WarpAgent(NavMeshAgent& agent, const Vector3& position) {
    if (!impl->crowd) {
        return false;
    }
    Vector3 nearest;
    // Checked before the old slot is given up, so a position off the mesh leaves the agent and its
    // path as they were.
    if (impl->Mesh().Locate(position, NavMeshData::kSnapDistance, impl->filter, nearest) == 0) {
        return false;
    }
    impl->Unplace(agent);
    agent.hasDestination = false;
    return impl->Place(agent, nearest);
}

// Infinity while the first path is being planned, so a caller waiting for a small distance does
// not take it for arrival; 0 without a destination or path. The stopping distance is not
// subtracted.
float NavigationWorld::AgentRemainingDistance(const NavMeshAgent& agent) const {
    if (agent.crowdIndex < 0 || !impl->crowd || !agent.hasDestination) {
        return 0.0f;
    }
    dtCrowdAgent& crowdAgent = *impl->crowd->getEditableAgent(agent.crowdIndex);
    if (!IsFollowingPath(crowdAgent)) {
        return IsPending(crowdAgent) ? Mathf::kInfinity : 0.0f;
    }
    // Asks the corridor for the route up to 256 corners ahead, rather than the few that the crowd
    // keeps for steering.
    const int count = crowdAgent.corridor.findCorners(impl->cornerVerts.data(), impl->cornerFlags.data(),
                                                      impl->cornerPolys.data(), kMaxCorners, impl->Mesh().query.get(),
                                                      &impl->filter);
    Vector3 from = FromDetour(crowdAgent.npos);
    float distance = count == 0 ? Vector3::Distance(from, FromDetour(crowdAgent.corridor.getTarget())) : 0.0f;
    for (int corner = 0; corner < count; ++corner) {
        const Vector3 to = FromDetour(&impl->cornerVerts[static_cast<std::size_t>(corner) * 3]);
        distance += Vector3::Distance(from, to);
        from = to;
    }
    return distance;
}

// Stays true while an existing path is replanned, whereas AgentPathPending reports only the first
// planning, so the two are never true together.
bool NavigationWorld::AgentHasPath(const NavMeshAgent& agent) const {
    return agent.crowdIndex >= 0 && impl->crowd && agent.hasDestination &&
           IsFollowingPath(*impl->crowd->getAgent(agent.crowdIndex));
}

bool NavigationWorld::AgentPathPending(const NavMeshAgent& agent) const {
    if (agent.crowdIndex < 0 || !impl->crowd || !agent.hasDestination) {
        return false;
    }
    const dtCrowdAgent& crowdAgent = *impl->crowd->getAgent(agent.crowdIndex);
    return IsPending(crowdAgent) && !crowdAgent.targetReplan;
}

Vector3 NavigationWorld::AgentDestination(const NavMeshAgent& agent) const {
    if (!agent.hasDestination) {
        return agent.nextPosition;
    }
    if (agent.crowdIndex >= 0 && impl->crowd) {
        const dtCrowdAgent& crowdAgent = *impl->crowd->getAgent(agent.crowdIndex);
        if (IsFollowingPath(crowdAgent)) {
            // A partial path's end: where the agent will really stop.
            return FromDetour(crowdAgent.corridor.getTarget());
        }
    }
    // While the first path is planned, or without a slot, the mesh point found for the request is
    // the best answer.
    return agent.destination;
}

}  // namespace platform
