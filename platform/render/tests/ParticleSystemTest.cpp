/*
 * Drives particle systems through an Engine whose frames the tests step by hand, or through
 * Simulate, which advances a system inside the call. Expected counts follow from emission rate,
 * bursts, lifetime and elapsed time, so changing a number in a setup means working out the
 * expectations again. The collision tests go a longer way: a rig builds the system from a JSON
 * template, adds a wall, and a listener component collects the name of what each particle hit.
 */
#include "platform/assets/Prefab.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleCollisionListener.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RegisterRenderComponents.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Play on awake is off so that nothing is emitted before a test asks for it; fields not set here
// keep their defaults.
ParticleSystemMain Settings(float duration, bool loop, float lifetime) {
    ParticleSystemMain main;
    main.duration = duration;
    main.loop = loop;
    main.startLifetime = lifetime;
    main.playOnAwake = false;
    return main;
}

struct ParticleFixture : ::testing::Test {
    // At 10 frames a second a frame lasts 0.1 s, so a rate of 10 gives one particle a frame.
    Engine engine{EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = {}}};
    GameObject& effect = engine.ActiveScene().CreateObject("Effect");
    // The 0.95 s lifetime falls between two frame times, which keeps a particle's death clear of
    // rounding at a frame boundary.
    ParticleSystem& particles = effect.AddComponent<ParticleSystem>(Settings(5.0f, true, 0.95f), ParticleSystemEmission{.rateOverTime = 10.0f, .bursts = {}});
};

TEST_F(ParticleFixture, PlayEmitsAtTheRateAndStopLetsParticlesLiveOut) {
    EXPECT_FALSE(particles.IsPlaying()) << "play on awake was off";
    particles.Play();
    engine.RunFrames(5);
    EXPECT_EQ(particles.ParticleCount(), 5);
    EXPECT_TRUE(particles.IsEmitting());

    particles.Stop();
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_TRUE(particles.IsAlive());
    engine.RunFrames(6);
    EXPECT_EQ(particles.ParticleCount(), 4) << "the oldest outlived its 0.95 s lifetime";
    engine.RunFrames(4);
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(ParticleFixture, ClearRemovesParticlesAndPauseFreezesThem) {
    particles.Play();
    engine.RunFrames(3);
    particles.Pause();
    // Copied by value, so the later comparison is with the position at the moment of the pause.
    const Vector3 before = particles.Particles().front().position;
    engine.RunFrames(3);
    EXPECT_TRUE(particles.IsPaused());
    EXPECT_EQ(particles.ParticleCount(), 3);
    EXPECT_EQ(particles.Particles().front().position, before);
    particles.Play();
    EXPECT_TRUE(particles.IsPlaying()) << "play resumes a paused system";
    particles.Clear();
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_TRUE(particles.IsPlaying()) << "clear keeps it playing";
}

// One row of the table: the settings, how long to simulate and what must be left afterwards. The
// why text is printed when the row fails.
struct SimulateCase {
    const char* why;
    ParticleSystemMain main;
    ParticleSystemEmission emission;
    float       time;
    int         count;
    bool        alive;
};

class SimulateTable : public ::testing::TestWithParam<SimulateCase> {};

// No frame is run and Play is not called: Simulate alone has to produce the particles.
TEST_P(SimulateTable, CountsAfterASimulation) {
    const SimulateCase& row = GetParam();
    Engine engine;
    ParticleSystem& system = engine.ActiveScene().CreateObject("Fx").AddComponent<ParticleSystem>(row.main, row.emission);
    system.Simulate(row.time);
    EXPECT_EQ(system.ParticleCount(), row.count) << row.why;
    EXPECT_EQ(system.IsAlive(), row.alive) << row.why;
}

// The 10 s lifetime outlasts the simulated 2 s, so only the cap holds the count down: 20 particles
// would be due, and 7 stay.
ParticleSystemMain Capped(int cap) {
    ParticleSystemMain main = Settings(5.0f, true, 10.0f);
    main.maxParticles = cap;
    return main;
}

// The counts come from the times at which particles are born. With a 0.45 s lifetime at 2.0 s,
// those born at 1.6, 1.7, 1.8, 1.9 and 2.0 s are left, which makes 5. The repeating burst fires at
// 0.5, 1.5 and 2.5 s, so 3 times 4 gives 12 by 2.6 s. The once-only effect stops emitting at 1.0 s
// and its last particle is gone by 1.5 s, before the check at 1.6 s. With emission off, a looping
// system without particles does not count as alive.
INSTANTIATE_TEST_SUITE_P(Simulate, SimulateTable, ::testing::Values(
    SimulateCase{"rate over one second", Settings(5, true, 5), {.rateOverTime = 10, .bursts = {}}, 1.0f, 10, true},
    SimulateCase{"old particles die", Settings(5, true, 0.45f), {.rateOverTime = 10, .bursts = {}}, 2.0f, 5, true},
    SimulateCase{"max particles caps the count", Capped(7), {.rateOverTime = 10, .bursts = {}}, 2.0f, 7, true},
    SimulateCase{"a burst at the start", Settings(1, false, 5), {.rateOverTime = 0, .bursts = {{0.0f, 30}}}, 0.1f, 30, true},
    SimulateCase{"bursts repeat each loop", Settings(1, true, 5), {.rateOverTime = 0, .bursts = {{0.5f, 4}}}, 2.6f, 12, true},
    SimulateCase{"a once-only effect ends after duration and lifetime", Settings(1, false, 0.5f), {.rateOverTime = 10, .bursts = {}}, 1.6f, 0, false},
    SimulateCase{"emission off emits nothing", Settings(5, true, 5), {.enabled = false, .rateOverTime = 10, .bursts = {}}, 1.0f, 0, false}));

// Neither system is given a seed at first, so the comparison rests on both starting from the same
// one. Had the second run of b continued instead of restarting, it would have reached 2.0 s and
// the counts would differ.
TEST(ParticleSimulation, SameSeedGivesTheSameParticlesAndSimulateLeavesItPaused) {
    Engine engine;
    ParticleSystemMain main = Settings(5.0f, true, 5.0f);
    main.gravityModifier = 1.0f;
    ParticleSystem& a = engine.ActiveScene().CreateObject("A").AddComponent<ParticleSystem>(main);
    ParticleSystem& b = engine.ActiveScene().CreateObject("B").AddComponent<ParticleSystem>(main);
    a.Simulate(1.5f);
    b.Simulate(0.5f);
    b.Simulate(1.5f);  // a restart forgets the earlier run
    // An assertion that ends the test, because the loop below indexes both lists by the count of
    // the first.
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    for (int index = 0; index < a.ParticleCount(); ++index) {
        EXPECT_EQ(a.Particles()[index].position, b.Particles()[index].position);
    }
    EXPECT_TRUE(a.IsPaused());
    EXPECT_LT(a.Particles().front().velocity.y, main.startSpeed) << "gravity pulls them down";

    // The new seed is set before Simulate, whose restart then draws the directions from it.
    b.SetRandomSeed(7);
    b.Simulate(1.5f);
    EXPECT_NE(a.Particles().back().velocity, b.Particles().back().velocity) << "another seed, other directions";
}

// The last argument turns the restart off, so the two halves add up to 1.0 s and, at the default
// emission rate, to 10 particles.
TEST(ParticleSimulation, SimulateWithoutRestartContinues) {
    Engine engine;
    ParticleSystem& system = engine.ActiveScene().CreateObject("Marker").AddComponent<ParticleSystem>(Settings(5, true, 5));
    system.Simulate(0.5f);
    system.Simulate(0.5f, true, false);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_FLOAT_EQ(system.PlaybackTime(), 1.0f);
}

// Play, Stop and Simulate reach the systems on child objects by default, and a false first
// argument to Play limits it to the parent. The final Simulate gives the child its 10 particles
// although the child was not playing.
TEST(ParticleHierarchy, ChildSystemsFollowTheParentUnlessToldNot) {
    Engine engine;
    GameObject& blast = engine.ActiveScene().CreateObject("Blast");
    ParticleSystem& parent = blast.AddComponent<ParticleSystem>(Settings(5, true, 5));
    GameObject& sparks = engine.ActiveScene().CreateObject("Sparks", &blast.GetTransform());
    ParticleSystem& child = sparks.AddComponent<ParticleSystem>(Settings(5, true, 5));

    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    parent.Simulate(1.0f);
    EXPECT_EQ(child.ParticleCount(), 10);
}

TEST(ParticlePlayOnAwake, PlaysWhenTheObjectBecomesActive) {
    Engine engine;
    GameObject& effect = engine.ActiveScene().CreateObject("Snow");
    // Deactivated before the component is added, so the first check sees a system that has not
    // been woken yet.
    effect.SetActive(false);
    ParticleSystem& snow = effect.AddComponent<ParticleSystem>();
    EXPECT_FALSE(snow.IsPlaying());
    effect.SetActive(true);
    EXPECT_TRUE(snow.IsPlaying());
}

// Emit adds particles without starting the system, yet they still age. The 20 frames have to cover
// the 0.2 s lifetime, which holds for a default frame rate of up to 100.
TEST(ParticleEmit, EmitsAtOnceEvenWhenStopped) {
    Engine engine;
    ParticleSystem& system = engine.ActiveScene().CreateObject("Hit").AddComponent<ParticleSystem>(Settings(1, false, 0.2f));
    system.Emit(5);
    EXPECT_EQ(system.ParticleCount(), 5);
    engine.RunFrames(20);
    EXPECT_EQ(system.ParticleCount(), 0);
}

// Writes down the bodies its system's particles struck.
class StruckBodies : public Component, public ParticleCollisionListener {
public:
    // One entry per strike, duplicates included, so the size is the number of hits even when they
    // all fall on one wall.
    std::vector<std::string> names;
    void OnParticleCollision(GameObject& other) override { names.push_back(other.Name()); }
};

// A stream fired along +z from the origin at 10 units a second, from a template as a game
// effect would be, towards a wall 3 units out.
struct ParticleCollisionRig {
    Engine engine{EngineSettings{.frameRate = 30.0f, .fixedDeltaTime = 0.02f, .seed = {}}};

    // Both steps come before Stream and AddWall: the physics world has to be there for the
    // collisions, and the component types have to be registered for the template's
    // "ParticleSystem" to be resolved by name.
    ParticleCollisionRig() {
        engine.AddSystem(std::make_unique<PhysicsWorld>());
        RegisterRenderComponents();
    }

    // The collision text is spliced into the template as it is, so it must be a complete JSON
    // object. A rate of 0 with a single burst makes exactly 8 particles, and with play on awake
    // off the listener is in place before any of them flies.
    ParticleSystem& Stream(const std::string& collision) {
        const Prefab effect("Stream", "Test/Stream", Json::parse(R"({"name": "Stream", "rotation": [90, 0, 0],
            "components": [{"type": "ParticleSystem", "randomSeed": 3,
                "main": {"startSpeed": 10, "startLifetime": 2, "playOnAwake": false},
                "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 8}]},
                "collision": )" + collision + "}]}"));
        GameObject* copy = Instantiate(effect);
        listener = &copy->AddComponent<StruckBodies>();
        return *copy->GetComponent<ParticleSystem>();
    }
    // The box is 0.2 thick around z = 3, so its near face is at 2.9, and it reaches 4 units to
    // each side to catch a stream that spreads.
    void AddWall(const char* layer) {
        GameObject& wall = engine.ActiveScene().CreateObject("Wall");
        wall.SetLayer(LayerMask::NameToLayer(layer));
        wall.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
        wall.AddComponent<BoxCollider>().SetSize(Vector3(8.0f, 8.0f, 0.2f));
    }

    // Null until Stream has run; the object that carries the component owns it.
    StruckBodies* listener = nullptr;
};

TEST(ParticleCollision, ParticlesDieOnTheCollidersTheyMayStrikeAndTheSystemHearsOfEach) {
    struct Case { const char* collision; const char* wallLayer; bool struck; const char* why; };
    const Case cases[] = {
        {R"({"enabled": true})", "Default", true, "every layer by default"},
        {R"({"enabled": true, "collidesWith": ["Enemy"]})", "Enemy", true, "a layer it collides with"},
        {R"({"enabled": true, "collidesWith": ["Enemy"]})", "Default", false, "another layer is passed through"},
        {R"({"enabled": false})", "Default", false, "the module off"},
    };
    // A new rig for each case keeps the walls and recorded strikes of one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ParticleCollisionRig rig;
        rig.AddWall(c.wallLayer);
        ParticleSystem& stream = rig.Stream(c.collision);
        rig.engine.RunFrame();
        stream.Play();
        // In 0.6 s a particle flies 6 units, well past the wall, but stays short of its 2 s
        // lifetime. A missing particle was therefore struck and did not die of age.
        rig.engine.RunFor(0.6);   // the wall is 0.3 s away
        EXPECT_EQ(rig.listener->names.size(), c.struck ? 8u : 0u);
        if (c.struck) {
            EXPECT_EQ(rig.listener->names.front(), "Wall");
        }
        EXPECT_EQ(stream.ParticleCount(), c.struck ? 0 : 8) << "a particle dies where it strikes";
    }
}

}  // namespace
}  // namespace platform
