// The platform's floor: what our layer adds to the libraries under it. Two scenes, each built
// twice in one program: through the platform (components, engine, PhysicsWorld,
// NavigationWorld) and written directly on Bullet and DetourCrowd with none of our code, with the
// same geometry, mesh parameters, agent parameters, bodies and step. Each iteration steps both a
// block of steps, ours then bare, and reports ours / bare and the allocations of one step.
//   physics: 200 kinematic capsules walking circles through 20 trigger pools among static walls
//   crowd:   200 agents chasing a target that circles the arena's middle
#include "AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Short alternating turns spread slow drifts in machine load or clock speed over both sides
// instead of letting them fall on one.
constexpr int kBlock = 25;          // steps of one side before the other takes its turn
// With 25 steps a block this makes 1000 measured steps for each side.
constexpr int kBlocks = 40;         // iterations of a repetition
constexpr int kRepetitions = 5;

// What one side costs over the measured blocks.
struct Tally {
    Clock::duration     spent{};
    std::uint64_t       allocations = 0;
    std::uint64_t       steps = 0;

    // The counter is read outside the two clock readings, so its own loads are not timed. The
    // count is program-wide: allocations made by other threads during the block are charged to
    // this side too.
    template <typename Step> void Run(Step&& step) {
        const std::uint64_t before = AllocationCounter::Count();
        const Clock::time_point start = Clock::now();
        for (int index = 0; index < kBlock; ++index) {
            step();
        }
        spent += Clock::now() - start;
        allocations += AllocationCounter::Count() - before;
        steps += kBlock;
    }
    // Divides by the steps run so far, so Run must have been called at least once; the same holds
    // for AllocationsPerStep.
    double              MicrosecondsPerStep() const {
                            return std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(steps);
                        }
    double              AllocationsPerStep() const {
                            return static_cast<double>(allocations) / static_cast<double>(steps);
                        }
};

// A ratio above 1 means the platform's side is slower. Allocation figures are averages and can be
// fractions: 3 allocations over 1000 steps show as 0.003, which points to an occasional growing
// buffer rather than a cost in every step.
void Report(benchmark::State& state, const Tally& ours, const Tally& bare) {
    state.counters["oursUs"] = ours.MicrosecondsPerStep();
    state.counters["bareUs"] = bare.MicrosecondsPerStep();
    state.counters["ratio"] = ours.MicrosecondsPerStep() / bare.MicrosecondsPerStep();
    state.counters["allocsPerStep"] = ours.AllocationsPerStep();
    state.counters["bareAllocsPerStep"] = bare.AllocationsPerStep();
}

// ---- The physics scene ----------------------------------------------------------------------

constexpr int kWalkers = 200;
constexpr float kPhysicsStep = 1.0f / 30.0f;
constexpr float kCapsuleRadius = 0.5f;
constexpr float kCapsuleHeight = 2.0f;
// Equal to Bullet's usual collision margin; BarePhysics lowers it only for boxes thin enough to
// need it.
constexpr float kBoxMargin = 0.04f;

// The size is the full edge length. OurPhysics passes it on as it is, while BarePhysics halves it
// because btBoxShape takes half extents.
struct Box {
    btVector3           centre;
    btVector3           size;
};

std::vector<Box> PhysicsBoxes() {
    // The floor is 1 m thick and centred at -0.5, which puts its top at y = 0, where the walkers'
    // feet are.
    std::vector<Box> boxes{{{0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}}};
    for (int wall = 0; wall < 40; ++wall) {
        // Walls advance 2 m along x and cycle through seven z rows. Wall 9 stands at x = -40 + 18
        // = -22 and z = 30 - 2 * 10 = 10. Centred 1 m up and 2 m high, they rest on the floor.
        boxes.push_back({{-40.0f + 2.0f * wall, 1.0f, 30.0f - (wall % 7) * 10.0f}, {1.0f, 2.0f, 4.0f}});
    }
    return boxes;
}

constexpr float kPoolRadius = 2.0f;

std::vector<btVector3> PoolCentres() {
    std::vector<btVector3> pools;
    for (int pool = 0; pool < 20; ++pool) {
        // Pools lie inside the area the walkers circle, so overlaps begin and end throughout the
        // run. Pool 7 is at x = -30 + 21 = -9 and z = 2 * 6 - 12 = 0.
        pools.emplace_back(-30.0f + 3.0f * pool, 0.0f, (pool % 5) * 6.0f - 12.0f);
    }
    return pools;
}

// Where walker index stands (its feet) after the given seconds.
btVector3 WalkerFeet(int index, float seconds) {
    // The angle grows by one radian a second, so a lap takes about 6.28 s, or 188 steps. Radii run
    // from 5 to 33.5 m: walker 23 starts at 2.3 radians on a circle of 5 + 3 * 1.5 = 9.5 m. The
    // position depends only on index and time, which is how both sides get the same paths.
    const float angle = 0.1f * static_cast<float>(index) + seconds;
    const float radius = 5.0f + static_cast<float>(index % 20) * 1.5f;
    return {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
}

// The casts matter where Bullet is built with double precision, since btScalar is then a double
// and braces would refuse the narrowing.
platform::Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

// The platform's side of the physics scene. It steps the PhysicsWorld directly and does not run
// engine frames, so the engine's loop stays out of this measurement; OurCrowd does include it.
class OurPhysics {
public:
    OurPhysics() {
        using namespace platform;
        Scene& scene = engine.ActiveScene();
        for (const Box& box : PhysicsBoxes()) {
            GameObject& object = scene.CreateObject("Wall");
            object.GetTransform().SetPosition(FromBt(box.centre));
            object.AddComponent<BoxCollider>().SetSize(FromBt(box.size));
        }
        for (const btVector3& centre : PoolCentres()) {
            GameObject& object = scene.CreateObject("Pool");
            object.GetTransform().SetPosition(FromBt(centre));
            SphereCollider& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(kPoolRadius);
            sphere.SetIsTrigger(true);
        }
        const int enemy = LayerMask::NameToLayer("Enemy");
        for (int index = 0; index < kWalkers; ++index) {
            GameObject& object = scene.CreateObject("Walker");
            object.SetLayer(enemy);
            object.GetTransform().SetPosition(FromBt(WalkerFeet(index, 0.0f)));
            CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
            // Lifts the capsule by half its height so that the object's own position is the
            // walker's feet. BarePhysics::Placed adds the same offset to the body's transform.
            capsule.SetCenter({0.0f, 0.5f * kCapsuleHeight, 0.0f});
            capsule.SetRadius(kCapsuleRadius);
            capsule.SetHeight(kCapsuleHeight);
            Rigidbody& body = object.AddComponent<Rigidbody>();
            body.SetIsKinematic(true);
            walkers.push_back(&body);
        }
        // Takes one step at time zero with the whole scene built. BarePhysics ends its constructor
        // the same way, so the two sides stay level in step count.
        world.FixedStep(kPhysicsStep);
    }

    // All walkers get their new positions before the world steps, so a step sees the crowd at one
    // moment in time.
    void Step() {
        time += kPhysicsStep;
        for (int index = 0; index < kWalkers; ++index) {
            walkers[static_cast<std::size_t>(index)]->MovePosition(FromBt(WalkerFeet(index, time)));
        }
        world.FixedStep(kPhysicsStep);
    }

private:
    platform::Engine    engine{platform::EngineSettings{.frameRate = 30.0f, .fixedDeltaTime = kPhysicsStep, .seed = 7u}};
    // Initialised from engine, so it has to be declared after it. The world is handed over as a
    // unique_ptr and only a reference is kept here.
    platform::PhysicsWorld& world = engine.AddSystem(std::make_unique<platform::PhysicsWorld>());
    // Non-owning pointers to components on the scene's objects, in walker order: the position in
    // the vector is the index passed to WalkerFeet.
    std::vector<platform::Rigidbody*> walkers;
    float               time = 0.0f;
};

// The same scene as a Bullet user writes it: statics and sensors filtered by group, each walker
// a kinematic capsule body placed every step, and the touching pairs read off the manifolds.
class BarePhysics {
public:
    BarePhysics() {
        // Bullet then refreshes bounding boxes only for active objects. The statics, put to sleep
        // in AddStatic, cost nothing here, while the walkers must be kept awake for their boxes to
        // follow them.
        world.setForceUpdateAllAabbs(false);
        for (const Box& box : PhysicsBoxes()) {
            const btVector3 half = box.size * 0.5f;
            // The smallest half extent in this scene is 0.5, and half of that is 0.25, so the min
            // picks 0.04 for all these boxes. btBoxShape::setMargin keeps the outer size and
            // shrinks the inner core to match.
            auto shape = std::make_unique<btBoxShape>(half);
            // Thin boxes get a thinner margin, as the platform gives them.
            shape->setMargin(std::min(kBoxMargin, 0.5f * static_cast<float>(std::min({half.x(), half.y(), half.z()}))));
            AddStatic(std::move(shape), box.centre, btCollisionObject::CF_STATIC_OBJECT, btBroadphaseProxy::StaticFilter,
                      btBroadphaseProxy::DefaultFilter);
        }
        for (const btVector3& centre : PoolCentres()) {
            // No contact response makes the sphere a sensor: overlaps still produce manifolds, but
            // nothing is pushed.
            AddStatic(std::make_unique<btSphereShape>(kPoolRadius), centre,
                      btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
                      btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::KinematicFilter | btBroadphaseProxy::DefaultFilter);
        }
        // btCapsuleShape wants the distance between the cap centres, not the full height: 2.0 - 2
        // * 0.5 = 1.0. One shape serves all the walkers.
        capsule = std::make_unique<btCapsuleShape>(kCapsuleRadius, kCapsuleHeight - 2.0f * kCapsuleRadius);
        for (int index = 0; index < kWalkers; ++index) {
            // Zero mass suits a body that is placed by hand. With no motion state, Bullet takes
            // the kinematic pose from the world transform, which is why Step can simply set it.
            btRigidBody::btRigidBodyConstructionInfo construction(0.0f, nullptr, capsule.get());
            auto body = std::make_unique<btRigidBody>(construction);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A walker that fell asleep would no longer have its bounding box refreshed and would
            // miss the pools it walks into.
            body->forceActivationState(DISABLE_DEACTIVATION);
            body->setWorldTransform(Placed(index, 0.0f));
            // Bullet derives a kinematic body's velocity from the gap between this transform and
            // the current one. Making them equal gives the first step zero velocity instead of a
            // jump from the origin.
            body->setInterpolationWorldTransform(body->getWorldTransform());
            // A pair is tested only if each side's mask holds the other's group. Walkers accept
            // sensors and pools accept kinematic bodies, so those pairs survive; walker against
            // walker, and walker against wall, are dropped in the broadphase. Widening a mask here
            // changes the work being compared.
            world.addRigidBody(body.get(), btBroadphaseProxy::KinematicFilter,
                               btBroadphaseProxy::SensorTrigger | btBroadphaseProxy::DefaultFilter);
            walkers.push_back(std::move(body));
        }
        // Zero substeps makes Bullet take exactly one step of the given length, with no
        // accumulator or interpolation. One call is therefore one step, as with FixedStep on the
        // other side.
        world.stepSimulation(kPhysicsStep, 0, kPhysicsStep);
    }
                        BarePhysics(const BarePhysics&) = delete;
    BarePhysics&        operator=(const BarePhysics&) = delete;
    // Members are destroyed in reverse order, so bodies, statics and shapes go before the world.
    // They have to be taken out first, or the world's destructor would follow pointers to freed
    // objects.
    ~BarePhysics() {
        for (const auto& body : walkers) {
            world.removeRigidBody(body.get());
        }
        for (const auto& object : statics) {
            world.removeCollisionObject(object.get());
        }
    }

    void Step() {
        time += kPhysicsStep;
        for (int index = 0; index < kWalkers; ++index) {
            walkers[static_cast<std::size_t>(index)]->setWorldTransform(Placed(index, time));
        }
        world.stepSimulation(kPhysicsStep, 0, kPhysicsStep);
        int touching = 0;
        // A manifold exists as soon as two bounding boxes overlap and may hold no contact points,
        // so only those with contacts count as touching.
        for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
            touching += dispatcher.getManifoldByIndexInternal(index)->getNumContacts() > 0 ? 1 : 0;
        }
        // Keeps the compiler from dropping the loop above, whose result nothing else uses.
        benchmark::DoNotOptimize(touching);
    }

private:
    // The body's origin is the middle of the capsule, so the feet position is raised by 1 m.
    static btTransform  Placed(int index, float seconds) {
                            return btTransform(btQuaternion::getIdentity(),
                                               WalkerFeet(index, seconds) + btVector3(0.0f, 0.5f * kCapsuleHeight, 0.0f));
                        }
    // Takes over the shape and keeps it in shapes, because a btCollisionObject holds only a plain
    // pointer to it.
    void AddStatic(std::unique_ptr<btCollisionShape> shape, const btVector3& centre, int flags, int group, int mask) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
        object->setCollisionFlags(flags);
        // The transform and shape must be set by now: adding the object computes its bounding box,
        // and a sleeping static does not get it refreshed in later steps.
        world.addCollisionObject(object.get(), group, mask);
        object->forceActivationState(ISLAND_SLEEPING);
        shapes.push_back(std::move(shape));
        statics.push_back(std::move(object));
    }

    // The declaration order carries the lifetimes: the dispatcher points at the configuration and
    // the world at all four before it, so they must be built earlier and destroyed later than the
    // world.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase    broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::unique_ptr<btCapsuleShape> capsule;
    std::vector<std::unique_ptr<btRigidBody>> walkers;
    float               time = 0.0f;
};

void BM_PhysicsFloor(benchmark::State& state) {
    OurPhysics ours;
    BarePhysics bare;
    // Two seconds of scene time, untimed, let buffers and pair caches reach their working size.
    // Both sides take the same number of steps so that their walkers stand at the same places when
    // measuring starts.
    for (int warmup = 0; warmup < 60; ++warmup) {
        ours.Step();
        bare.Step();
    }
    Tally oursTally;
    Tally bareTally;
    for (auto _ : state) {
        // The benchmark's own iteration time covers both sides together; the separate costs come
        // from the tallies.
        oursTally.Run([&] { ours.Step(); });
        bareTally.Run([&] { bare.Step(); });
    }
    Report(state, oursTally, bareTally);
}
// The iteration count is fixed, so each repetition builds both scenes afresh and measures the same
// stretch of motion; only aggregates over the repetitions are printed.
BENCHMARK(BM_PhysicsFloor)->Unit(benchmark::kMillisecond)->Iterations(kBlocks)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// ---- The crowd scene ------------------------------------------------------------------------

constexpr float kStageSize = 100.0f;
constexpr int kChasers = 200;
constexpr float kCrowdStep = 0.02f;
// dtCrowd sizes its agent pool once, at init, and addAgent fails when it is full, so this must
// stay at or above kChasers.
constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 2.0f;
constexpr float kAgentRadius = 0.5f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentSpeed = 3.5f;
constexpr float kAgentAcceleration = 8.0f;
constexpr float kAgentTurnDegrees = 120.0f;
constexpr float kStoppingDistance = 1.5f;
// Half the edge of the box searched for the nearest polygon around a start or target point.
constexpr float kSnapDistance = 5.0f;
constexpr float kMinTurnSpeed = 0.05f;
// A crowd this big steers with the medium of the four sampling patterns (divisions, rings, depth).
constexpr std::array<std::array<unsigned char, 3>, 4> kAvoidanceQuality = {{
    {5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3},
}};
// Index into kAvoidanceQuality, here the row {5, 2, 2}; BareCrowd registers the rows with the
// crowd under the same indices.
constexpr unsigned char kCrowdAvoidance = 1;

struct Block {
    platform::Vector3   centre;
    platform::Vector3   size;
    float               yawDegrees = 0.0f;
};

// A floor with a ring of walls and a grid of turned pillars, like an arena stage.
std::vector<Block> ArenaBlocks() {
    const float half = kStageSize * 0.5f;
    // The floor's top is at y = 0. The walls are centred on its edges and 1 m thick, so their
    // inner faces are at 49.5 m.
    std::vector<Block> blocks{{{0.0f, -0.5f, 0.0f}, {kStageSize, 1.0f, kStageSize}},
                              {{0.0f, 1.5f, half}, {kStageSize, 3.0f, 1.0f}},
                              {{0.0f, 1.5f, -half}, {kStageSize, 3.0f, 1.0f}},
                              {{half, 1.5f, 0.0f}, {1.0f, 3.0f, kStageSize}},
                              {{-half, 1.5f, 0.0f}, {1.0f, 3.0f, kStageSize}}};
    for (int row = -3; row <= 3; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // The middle of the grid stays open, leaving 48 pillars. Row 2, column -1 gives one at
            // x = -12, z = 24, turned by 20 degrees.
            if (row != 0 || column != 0) {
                blocks.push_back({{12.0f * static_cast<float>(column), 1.5f, 12.0f * static_cast<float>(row)},
                                  {3.0f, 3.0f, 3.0f},
                                  20.0f * static_cast<float>(row + column)});
            }
        }
    }
    return blocks;
}

platform::Vector3 ChaserStart(int index) {
    // Spreads the chasers evenly on a 40 m circle, 1.8 degrees or about 1.26 m apart, so agents 1
    // m wide start without overlapping.
    const float angle = static_cast<float>(index) * (2.0f * platform::Mathf::kPI / kChasers);
    return {40.0f * platform::Mathf::Cos(angle), 0.0f, 40.0f * platform::Mathf::Sin(angle)};
}

platform::Vector3 TargetAt(float phase) {
    return {20.0f * platform::Mathf::Cos(phase), 0.0f, 20.0f * platform::Mathf::Sin(phase)};
}

// The platform's side of the chase. Its step is a whole engine frame, so the ratio includes the
// engine's loop as well as the navigation layer.
class OurCrowd {
public:
    OurCrowd() {
        using namespace platform;
        NavGeometry geometry;
        for (const Block& block : ArenaBlocks()) {
            geometry.AddBox(block.centre, block.size, Quaternion::Euler(0.0f, block.yawDegrees, 0.0f));
        }
        // The mesh is in place before the agents are created, as BareCrowd's mesh is before its
        // agents are added.
        world.SetNavMeshData(NavMeshBuilder::BuildNavMeshData(geometry));
        for (int index = 0; index < kChasers; ++index) {
            GameObject& object = engine.ActiveScene().CreateObject("Enemy");
            object.GetTransform().SetPosition(ChaserStart(index));
            NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
            agent.speed = kAgentSpeed;
            agent.acceleration = kAgentAcceleration;
            agent.angularSpeed = kAgentTurnDegrees;
            agent.radius = kAgentRadius;
            agent.height = kAgentHeight;
            agent.stoppingDistance = kStoppingDistance;
            chasers.push_back(&agent);
        }
    }

    void Step() {
        // On a 20 m circle 0.01 radians is 0.2 m a step, or 10 m/s. Agents manage 3.5 m/s, so the
        // target keeps outrunning them and their paths keep changing.
        phase += 0.01f;
        const platform::Vector3 target = TargetAt(phase);
        for (platform::NavMeshAgent* agent : chasers) {
            agent->SetDestination(target);
        }
        engine.RunFrame();
    }
    int                 Polygons() const { return world.CurrentNavMesh()->PolygonCount(); }

private:
    // Frame rate and fixed step describe the same 0.02 s, matching the time BareCrowd passes to
    // its crowd update.
    platform::Engine    engine{platform::EngineSettings{.frameRate = 1.0f / kCrowdStep, .fixedDeltaTime = kCrowdStep, .seed = 7u}};
    platform::NavigationWorld& world = engine.AddSystem(std::make_unique<platform::NavigationWorld>());
    std::vector<platform::NavMeshAgent*> chasers;
    float               phase = 0.0f;
};

// Box triangles as Recast takes them: eight corners, two triangles a face, wound outward.
void AddBoxTriangles(const Block& block, std::vector<float>& vertices, std::vector<int>& triangles) {
    const float yaw = block.yawDegrees * platform::Mathf::kDeg2Rad;
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    // Boxes share one vertex list, so this box's indices are offset by the vertices already there;
    // it must be read before the corners are added.
    const int first = static_cast<int>(vertices.size() / 3);
    // The corner number's bits choose the signs: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 is
    // therefore +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const float x = ((corner & 1) != 0 ? 0.5f : -0.5f) * block.size.x;
        const float y = ((corner & 2) != 0 ? 0.5f : -0.5f) * block.size.y;
        const float z = ((corner & 4) != 0 ? 0.5f : -0.5f) * block.size.z;
        // Turns the corner about the vertical axis. A yaw of 90 degrees carries +z onto +x.
        vertices.insert(vertices.end(), {block.centre.x + c * x + s * z, block.centre.y + y, block.centre.z - s * x + c * z});
    }
    // Corners go round the rim of each face, so the first and third lie on a diagonal. Both the
    // split into two triangles and the face centre below depend on that.
    constexpr std::array<std::array<int, 4>, 6> kFaces = {{
        {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5},
    }};
    const auto at = [&](int corner) {
        const float* v = &vertices[static_cast<std::size_t>(first + corner) * 3];
        return platform::Vector3{v[0], v[1], v[2]};
    };
    for (const auto& face : kFaces) {
        const platform::Vector3 a = at(face[0]);
        const platform::Vector3 b = at(face[1]);
        const platform::Vector3 c = at(face[2]);
        // The midpoint of a and c is the face's centre, so the dot product tells whether the
        // normal points away from the box. For the top face {2, 3, 7, 6} it points down, and the
        // winding becomes 2, 7, 3 and 2, 6, 7. Recast judges walkability by the upward normal, so
        // a floor wound the wrong way would yield no mesh.
        const bool outward = platform::Vector3::Dot(platform::Vector3::Cross(b - a, c - a), (a + c) * 0.5f - block.centre) >= 0.0f;
        const std::array<int, 6> wound = outward ? std::array<int, 6>{face[0], face[1], face[2], face[0], face[2], face[3]}
                                                 : std::array<int, 6>{face[0], face[2], face[1], face[0], face[3], face[2]};
        for (const int corner : wound) {
            triangles.push_back(first + corner);
        }
    }
}

// Detour objects come from its own allocation functions and must go back through the matching free
// functions, not delete; the next two deleters do the same.
struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// The stage's mesh baked straight through Recast with the platform's default settings: voxels of
// half the agent radius, 45 degree slopes, 0.4 m steps, regions of 2 m2 and more.
std::unique_ptr<dtNavMesh, NavMeshDeleter> BakeBareMesh(int& polygons) {
    std::vector<float> vertices;
    std::vector<int> triangles;
    for (const Block& block : ArenaBlocks()) {
        AddBoxTriangles(block, vertices, triangles);
    }
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    // False switches off Recast's logging and timers.
    rcContext context(false);
    rcConfig config{};
    // Cells are 0.25 m wide and 0.125 m high, and the limits below are counted in them. Height
    // becomes ceil(2 / 0.125) = 16 and radius ceil(0.5 / 0.25) = 2, rounded up to keep clearance.
    // Climb becomes floor(3.2) = 3, rounded down so that no step above 0.4 m passes. The smallest
    // region is 2 / 0.0625 = 32 cells.
    config.cs = kAgentRadius * 0.5f;
    config.ch = config.cs * 0.5f;
    config.walkableSlopeAngle = 45.0f;
    config.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(0.4f / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(kAgentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = static_cast<int>(2.0f / (config.cs * config.cs));
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    config.bmax[1] += kAgentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcHeightfield* solid = rcAllocHeightfield();
    rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch);
    // Zero is Recast's unwalkable area. The marking call writes only triangles flat enough to walk
    // on, so the rest keep this value.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount, *solid,
                         config.walkableClimb);
    // This filter can make spans walkable again, so it runs before the ledge and headroom filters,
    // whose verdicts it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact);
    rcFreeHeightField(solid);
    // Pulls the walkable area back by the agent's radius, two cells, so that an agent's centre may
    // follow the mesh edge without its body entering a wall.
    rcErodeWalkableArea(&context, config.walkableRadius, *compact);
    // rcBuildRegions grows its regions from this field, so it has to be computed first.
    rcBuildDistanceField(&context, *compact);
    rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea);
    rcContourSet* contours = rcAllocContourSet();
    rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours);
    rcPolyMesh* polyMesh = rcAllocPolyMesh();
    rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh);
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist, config.detailSampleMaxError, *detail);
    // Freed only now because the detail mesh samples its heights from the compact field.
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    // Detour's filter passes a polygon only if one of its flags is included, so a polygon with no
    // flag could not be walked on. One flag for all matches the include mask set in BareCrowd.
    for (int poly = 0; poly < polyMesh->npolys; ++poly) {
        polyMesh->areas[poly] = 0;
        polyMesh->flags[poly] = 1;
    }
    polygons = polyMesh->npolys;

    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = kAgentRadius;
    params.walkableClimb = 0.4f;
    // The surface sits a voxel above the floor; lower it back onto it.
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    // Polygon vertices are stored as cell counts from bmin, so lowering the bounds lowers them
    // all. Detail vertices are in world units and need the same shift one by one below.
    params.bmin[1] -= config.ch;
    params.bmax[1] -= config.ch;
    for (int vertex = 0; vertex < detail->nverts; ++vertex) {
        detail->verts[vertex * 3 + 1] -= config.ch;
    }
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    dtCreateNavMeshData(&params, &tile, &tileSize);
    // dtCreateNavMeshData has copied what it needs into the tile, so the Recast meshes can go.
    rcFreePolyMesh(polyMesh);
    rcFreePolyMeshDetail(detail);
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    // The flag hands the tile's memory to the mesh, which frees it when it is destroyed; it must
    // not be freed here.
    mesh->init(tile, tileSize, DT_TILE_FREE_DATA);
    return mesh;
}

// The same chase on DetourCrowd alone: the target is found on the mesh once a step, each agent
// slides its path's end after it (or asks for a path), brakes to stop short of it, and after the
// step its position and heading are read back.
class BareCrowd {
public:
    BareCrowd() : mesh(BakeBareMesh(polygons)), query(dtAllocNavMeshQuery()), crowd(dtAllocCrowd()) {
        query->init(mesh.get(), 4096);
        crowd->init(kMaxAgents, kMaxAgentRadius, mesh.get());
        // Starts from a copy of the crowd's own settings, so only the sampling pattern differs
        // between rows and the weights keep their defaults.
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
        for (std::size_t quality = 0; quality < kAvoidanceQuality.size(); ++quality) {
            avoidance.adaptiveDivs = kAvoidanceQuality[quality][0];
            avoidance.adaptiveRings = kAvoidanceQuality[quality][1];
            avoidance.adaptiveDepth = kAvoidanceQuality[quality][2];
            crowd->setObstacleAvoidanceParams(static_cast<int>(quality), &avoidance);
        }
        // Lets through polygons with at least one flag set. The crowd's filter 0 gets a copy, so
        // the searches made here and the crowd's own path planning agree on what is walkable.
        filter.setIncludeFlags(0xffff);
        filter.setExcludeFlags(0);
        *crowd->getEditableFilter(0) = filter;
        params.radius = kAgentRadius;
        params.height = kAgentHeight;
        params.maxAcceleration = kAgentAcceleration;
        params.maxSpeed = kAgentSpeed;
        params.collisionQueryRange = kAgentRadius * 12.0f;
        params.pathOptimizationRange = kAgentRadius * 30.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE;
        params.obstacleAvoidanceType = kCrowdAvoidance;
        params.queryFilterType = 0;
        for (int index = 0; index < kChasers; ++index) {
            float feet[3];
            float onMesh[3];
            const platform::Vector3 start = ChaserStart(index);
            dtVset(feet, start.x, start.y, start.z);
            dtPolyRef ref = 0;
            const float extents[3] = {kSnapDistance, kSnapDistance, kSnapDistance};
            // The start is moved onto the mesh, since erosion may have cut away the ground at the
            // exact point.
            query->findNearestPoly(feet, extents, &filter, &ref, onMesh);
            Agent agent;
            agent.slot = crowd->addAgent(onMesh, &params);
            dtVcopy(agent.position, onMesh);
            agents.push_back(agent);
        }
    }

    void Step() {
        phase += 0.01f;
        const platform::Vector3 aim = TargetAt(phase);
        float wanted[3];
        float target[3];
        dtVset(wanted, aim.x, aim.y, aim.z);
        const float extents[3] = {kSnapDistance, kSnapDistance, kSnapDistance};
        dtPolyRef targetRef = 0;
        // One search serves all the agents, since they share the target.
        query->findNearestPoly(wanted, extents, &filter, &targetRef, target);
        for (Agent& agent : agents) {
            Aim(agent, targetRef, target);
        }
        for (const Agent& agent : agents) {
            // The cap is worked out after aiming, so it sees the target state Aim has just left,
            // but the corners come from the previous update. The params object is shared by all
            // agents; only the speed changes between calls.
            params.maxSpeed = SpeedCap(*crowd->getAgent(agent.slot));
            crowd->updateAgentParameters(agent.slot, &params);
        }
        crowd->update(kCrowdStep, nullptr);
        for (Agent& agent : agents) {
            const dtCrowdAgent& moved = *crowd->getAgent(agent.slot);
            dtVcopy(agent.position, moved.npos);
            Turn(agent, moved.vel);
        }
    }
    int                 Polygons() const { return polygons; }

private:
    struct Agent {
        int             slot = -1;
        bool            chasing = false;
        float           position[3] = {};
        float           yawDegrees = 0.0f;
    };

    void Aim(Agent& agent, dtPolyRef ref, const float* target) {
        dtCrowdAgent& moving = *crowd->getEditableAgent(agent.slot);
        // The checks run in order, and the second moves the end of the path along the mesh. That
        // end may stop short at an edge, so it must lie in the target's polygon and within 1 cm of
        // it on the ground (1e-4 is 0.01 squared). Otherwise a new path is requested.
        if (agent.chasing && moving.targetState == DT_CROWDAGENT_TARGET_VALID &&
            moving.corridor.moveTargetPosition(target, query.get(), &filter) && moving.corridor.getLastPoly() == ref &&
            dtVdist2DSqr(moving.corridor.getTarget(), target) < 1e-4f) {
            // The corridor was moved without requestMoveTarget, so the agent's recorded target is
            // updated by hand; the crowd uses it when it checks or replans the path.
            moving.targetRef = ref;
            dtVcopy(moving.targetPos, target);
            return;
        }
        // The request is refused when no polygon was found (ref is 0). chasing then stays false
        // and the next step asks again.
        agent.chasing = crowd->requestMoveTarget(agent.slot, ref, target);
    }

    static float SpeedCap(const dtCrowdAgent& moving) {
        const bool pending = moving.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                             moving.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                             moving.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
        // While the crowd replans by itself the agent still follows its old path, so braking goes
        // on. A request made by Aim clears targetReplan, and such an agent runs at full speed
        // until its path arrives.
        if (moving.targetState != DT_CROWDAGENT_TARGET_VALID && !(pending && moving.targetReplan)) {
            return kAgentSpeed;
        }
        float left = 0.0f;
        const float* from = moving.npos;
        // Adds up the distance along the upcoming corners, so an agent going round a pillar does
        // not brake for a target that is near only in a straight line.
        for (int corner = 0; corner < moving.ncorners; ++corner) {
            left += dtVdist(from, &moving.cornerVerts[corner * 3]);
            from = &moving.cornerVerts[corner * 3];
        }
        if (moving.ncorners == 0) {
            left = dtVdist(moving.npos, moving.corridor.getTarget());
        }
        const float slack = left - kStoppingDistance;
        // The highest speed that can still be braked to zero over the slack, from v * v = 2 * a *
        // s. With 2 m left the slack is 0.5 and the cap sqrt(16 * 0.5) = 2.83 m/s. Full speed
        // returns once the slack exceeds about 0.77 m.
        return slack <= 0.0f ? 0.0f : std::min(kAgentSpeed, std::sqrt(2.0f * kAgentAcceleration * slack));
    }

    static void Turn(Agent& agent, const float* velocity) {
        // At a crawl the direction of the velocity is mostly noise, so the agent keeps its
        // heading.
        if (std::sqrt(velocity[0] * velocity[0] + velocity[2] * velocity[2]) < kMinTurnSpeed) {
            return;
        }
        // x comes first because yaw 0 faces +z and 90 degrees faces +x. The turn is limited to 120
        // * 0.02 = 2.4 degrees a step, so a quarter turn takes 38 steps.
        const float wanted = std::atan2(velocity[0], velocity[2]) * platform::Mathf::kRad2Deg;
        agent.yawDegrees = platform::Mathf::MoveTowardsAngle(agent.yawDegrees, wanted, kAgentTurnDegrees * kCrowdStep);
    }

    // Must stay declared before mesh: BakeBareMesh writes the count through a reference while mesh
    // is being initialised, and a later declaration would reset it to 0. Query and crowd follow
    // mesh because they point into it and must be destroyed first.
    int                 polygons = 0;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    dtQueryFilter       filter;
    dtCrowdAgentParams  params{};
    std::vector<Agent>  agents;
    float               phase = 0.0f;
};

void BM_CrowdFloor(benchmark::State& state) {
    OurCrowd ours;
    BareCrowd bare;
    // Let paths get planned and the crowd close in on the target.
    for (int warmup = 0; warmup < 100; ++warmup) {
        ours.Step();
        bare.Step();
    }
    Tally oursTally;
    Tally bareTally;
    for (auto _ : state) {
        oursTally.Run([&] { ours.Step(); });
        bareTally.Run([&] { bare.Step(); });
    }
    Report(state, oursTally, bareTally);
    // Both sides should walk the same mesh, so differing polygon counts are a sign that the bake
    // settings have drifted apart and the ratio no longer compares like with like.
    state.counters["oursPolys"] = ours.Polygons();
    state.counters["barePolys"] = bare.Polygons();
}
BENCHMARK(BM_CrowdFloor)->Unit(benchmark::kMillisecond)->Iterations(kBlocks)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
