/*
 * Sends fast movers at a wall 0.1 m thick, with steps so long that their start and end positions
 * alone can miss it. A solid ball must be stopped with one hit, while a trigger must pass through
 * and still report one enter and one exit. A last test guards against the opposite error, a slow
 * trigger reporting a wall it never reached. Each test builds the wall and the mover, sets the
 * mover going, and reads logs and positions only after the frames have run.
 */
#include "PhysicsFixture.h"

namespace platform {
namespace {

// A small fast ball shot at a thin wall, stepped at 30 fps.
struct ContinuousCollisionTest : ::testing::TestWithParam<float> {
    // Frame and fixed step have the same length, so speed / 30 is the distance per step: 1 m at 30
    // m/s, 20 m at 600.
    Engine engine{EngineSettings{.frameRate = 30.0f, .fixedDeltaTime = 1.0f / 30.0f, .seed = std::nullopt}};
    PhysicsWorld& world = engine.AddSystem(std::make_unique<PhysicsWorld>());
};

TEST_P(ContinuousCollisionTest, FastBallDoesNotTunnelThroughAThinWall) {
    const float speed = GetParam();
    GameObject& wall = engine.ActiveScene().CreateObject("Wall");
    wall.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(0.1f, 4.0f, 4.0f));

    GameObject& ball = engine.ActiveScene().CreateObject("Ball");
    ball.AddComponent<SphereCollider>().SetRadius(0.05f);
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    EventLog& log = ball.AddComponent<EventLog>();
    body.SetVelocity(Vector3(speed, 0.0f, 0.0f));

    engine.RunFrames(30);
    // The wall's near face is at 10 - 0.05 = 9.95. A ball of radius 0.05 touches it with its
    // centre at 9.90, which leaves 0.05 m for overlap or settling.
    EXPECT_LT(ball.GetTransform().Position().x, 9.95f) << speed << " m/s, " << speed / 30.0f << " m per step";
    EXPECT_EQ(log.Count("Hit:Wall"), 1) << speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, ContinuousCollisionTest, ::testing::Values(30.0f, 100.0f, 250.0f, 600.0f, 2000.0f),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A trigger projectile (what hit sources use) moving far past a thin wall within one step.
struct TriggerProjectileCase {
    const char* name;
    bool kinematic;   // moved by MovePosition; otherwise flown by its velocity
};

class SweptTrigger : public ::testing::TestWithParam<TriggerProjectileCase> {
protected:
    Engine engine{EngineSettings{.frameRate = 30.0f, .fixedDeltaTime = 1.0f / 30.0f, .seed = std::nullopt}};
    PhysicsWorld& world = engine.AddSystem(std::make_unique<PhysicsWorld>());
};

TEST_P(SweptTrigger, ReportsTheWallItPassedOnceAndLeavesIt) {
    const TriggerProjectileCase& c = GetParam();
    GameObject& wall = engine.ActiveScene().CreateObject("Wall");
    wall.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(0.1f, 4.0f, 4.0f));
    EventLog& wallLog = wall.AddComponent<EventLog>();

    GameObject& bolt = engine.ActiveScene().CreateObject("Bolt");
    SphereCollider& volume = bolt.AddComponent<SphereCollider>();
    volume.SetRadius(0.1f);
    volume.SetIsTrigger(true);
    Rigidbody& body = bolt.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetIsKinematic(c.kinematic);
    EventLog& boltLog = bolt.AddComponent<EventLog>();
    // One frame at rest comes first, so the long move starts from a position that has already been
    // stepped.
    engine.RunFrame();

    if (c.kinematic) {
        body.MovePosition(Vector3(20.0f, 0.0f, 0.0f));
    } else {
        body.SetVelocity(Vector3(600.0f, 0.0f, 0.0f));   // 20 m per step
    }
    // The kinematic bolt makes its whole 20 m in the first of these steps and then rests; the
    // dynamic one keeps flying.
    engine.RunFrames(5);
    EXPECT_EQ(boltLog.Count("Enter:Wall"), 1) << c.name;
    EXPECT_EQ(boltLog.Count("Exit:Wall"), 1) << c.name;
    EXPECT_EQ(wallLog.Count("Enter:Bolt"), 1) << c.name;
    EXPECT_GT(bolt.GetTransform().Position().x, 19.0f) << c.name;   // a trigger is not stopped
}

INSTANTIATE_TEST_SUITE_P(Movers, SweptTrigger,
                         ::testing::Values(TriggerProjectileCase{"kinematic", true},
                                           TriggerProjectileCase{"dynamic", false}),
                         [](const auto& info) { return std::to_string(info.index); });

// TEST_F supplies no parameter, so GetParam must not be called here.
TEST_F(SweptTrigger, SlowTriggerIsNotSweptPastWhatItNeverReached) {
    GameObject& wall = engine.ActiveScene().CreateObject("Wall");
    wall.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(0.1f, 4.0f, 4.0f));
    GameObject& bolt = engine.ActiveScene().CreateObject("Bolt");
    SphereCollider& volume = bolt.AddComponent<SphereCollider>();
    volume.SetRadius(0.5f);
    volume.SetIsTrigger(true);
    Rigidbody& body = bolt.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    EventLog& boltLog = bolt.AddComponent<EventLog>();
    for (int frame = 1; frame <= 18; ++frame) {
        // At x = 9 the sphere's front is at 9.5, 0.45 m short of the wall. A sweep running one 0.5
        // m step too far would touch it.
        body.MovePosition(Vector3(0.5f * frame, 0.0f, 0.0f));   // stops at 9, short of the wall
        engine.RunFrame();
    }
    EXPECT_TRUE(boltLog.lines.empty());
}

}  // namespace
}  // namespace platform
