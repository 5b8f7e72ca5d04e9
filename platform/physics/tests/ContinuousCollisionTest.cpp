#include "PhysicsFixture.h"

namespace platform {
namespace {

// A small fast ball shot at a thin wall, stepped at 30 fps.
struct ContinuousCollisionTest : ::testing::TestWithParam<float> {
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
    EXPECT_LT(ball.GetTransform().Position().x, 9.95f) << speed << " m/s, " << speed / 30.0f << " m per step";
    EXPECT_EQ(log.Count("Hit:Wall"), 1) << speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, ContinuousCollisionTest, ::testing::Values(30.0f, 100.0f, 250.0f, 600.0f, 2000.0f),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace platform
