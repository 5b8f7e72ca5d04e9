/*
 * Drives rigid bodies through whole engine frames and checks the motion, contact events and
 * collider ownership that result. Tests build shapes with the fixture's helpers, attach a body,
 * set forces, targets or flags, run frames and then read the Transform, the body or an EventLog.
 * Fifty frames make one simulated second, so a frame stands for one step of kStep = 0.02 s and
 * expected values can be worked out by hand. Some effects must show at once, such as impulses from
 * an explosion or the end of a contact when a collider is disabled, and those are read before the
 * next frame.
 */
#include "PhysicsFixture.h"

#include <cmath>

namespace platform {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, KinematicMovePositionMovesInThePhysicsStep) {
    SphereCollider& mover = Sphere("Mover", Vector3::Zero(), 0.5f);
    Rigidbody& body = Body(mover, true);
    body.MovePosition(Vector3(3.0f, 0.0f, 0.0f));
    body.MoveRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The move calls only set targets for the coming step, so the Transform must still be at its
    // old place here.
    EXPECT_TRUE(Near(mover.GetTransform().Position(), Vector3::Zero()));

    engine.RunFrame();
    EXPECT_TRUE(Near(mover.GetTransform().Position(), Vector3(3.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(body.Position(), Vector3(3.0f, 0.0f, 0.0f)));
    EXPECT_NEAR(mover.GetTransform().EulerAngles().y, 90.0f, 1e-2f);
    // The sweep gives the body the velocity that pushes others.
    EXPECT_TRUE(Near(body.Velocity(), Vector3(3.0f / kStep, 0.0f, 0.0f), 0.1f));
}

// The paddle's face starts at x = 0.25 and the ball's near side at 0.5, so they meet once the
// paddle has moved 0.25, in the third frame. The last target puts the face at 1.25, which forces
// the ball's centre well past the 1.2 checked below.
TEST_F(RigidbodyTest, KinematicSweepPushesADynamicBodyAndReportsTheContact) {
    BoxCollider& paddle = Box("Paddle", Vector3::Zero(), Vector3(0.5f, 2.0f, 2.0f));
    Rigidbody& paddleBody = Body(paddle, true);
    SphereCollider& ball = Sphere("Ball", Vector3(1.0f, 0.0f, 0.0f), 0.5f);
    Body(ball, false);
    EventLog& ballLog = ball.GetGameObject().AddComponent<EventLog>();
    for (int frame = 1; frame <= 10; ++frame) {
        // Each target is absolute and must be set again every frame. Steps of 0.1 in 0.02 s give
        // the paddle a speed of 5 units per second.
        paddleBody.MovePosition(Vector3(0.1f * frame, 0.0f, 0.0f));
        engine.RunFrame();
    }
    EXPECT_GT(ball.GetTransform().Position().x, 1.2f);
    EXPECT_EQ(ballLog.Count("Hit:Paddle"), 1);
    EXPECT_GT(ballLog.lastCollision.normal.x, 0.9f);   // from the paddle toward the ball
    EXPECT_EQ(ballLog.lastCollision.rigidbody, &paddleBody);
}

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
    Rigidbody& falling = Body(Sphere("Falling", Vector3::Zero(), 0.5f), false, true);
    Rigidbody& floating = Body(Sphere("Floating", Vector3(5.0f, 0.0f, 0.0f), 0.5f), false, false);
    engine.RunFrames(50);   // one second
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
    // Velocity is updated before position in each step, so the fall is g * kStep^2 * n(n + 1) / 2.
    // For 50 steps that is 0.5 * 9.81 * 1.02, about 5.003, slightly more than the 4.905 of the
    // continuous formula.
    EXPECT_NEAR(falling.GetTransform().Position().y, -0.5f * 9.81f * (1.0f + kStep), 1e-2f);
    EXPECT_TRUE(Near(floating.Velocity(), Vector3::Zero()));
    EXPECT_TRUE(Near(floating.GetTransform().Position(), Vector3(5.0f, 0.0f, 0.0f)));

    // Swapping the flags in mid-flight shows that gravity is looked up as the steps run and is not
    // fixed when the body is made.
    floating.SetUseGravity(true);
    falling.SetUseGravity(false);
    engine.RunFrames(50);
    EXPECT_NEAR(floating.Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);   // keeps its speed, gains no more
}

TEST_F(RigidbodyTest, WorldGravityCanChange) {
    Rigidbody& falling = Body(Sphere("Falling", Vector3::Zero(), 0.5f), false, true);
    // Set after the body exists, so the new value must also reach bodies already in the world. One
    // second at 1 unit per second squared gives a speed of 1.
    Physics::SetGravity(Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(Near(Physics::Gravity(), Vector3(0.0f, -1.0f, 0.0f)));
    engine.RunFrames(50);
    EXPECT_NEAR(falling.Velocity().y, -1.0f, 1e-3f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;   // after one step, for 10 units on a body of mass 2
};

class AddForceModes : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForceModes, ChangeVelocityByMassAndStep) {
    const ForceCase& c = GetParam();
    Rigidbody& body = Body(Sphere("Body", Vector3::Zero(), 0.5f), false);
    body.SetMass(2.0f);
    body.AddForce(Vector3(10.0f, 0.0f, 0.0f), c.mode);
    // Force and Acceleration act over a step, so the speed is read only after one frame. The body
    // has no gravity or drag set here that would blur the result.
    engine.RunFrame();
    EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << c.name;
}

// With 10 units on mass 2, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 = 0.2.
// Impulse ignores the step and gives 10 / 2 = 5, while VelocityChange ignores the mass too and
// gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, AddForceModes,
                         ::testing::Values(ForceCase{"force: F/m over one step", ForceMode::Force, 10.0f / 2.0f * kStep},
                                           ForceCase{"acceleration: a over one step", ForceMode::Acceleration, 10.0f * kStep},
                                           ForceCase{"impulse: J/m at once", ForceMode::Impulse, 5.0f},
                                           ForceCase{"velocity change: at once", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::to_string(info.index); });

struct ExplosionCase {
    const char* name;
    Vector3 bodyAt;
    float radius;
    Vector3 expectedVelocity;   // force 10 as an impulse on mass 2, explosion at the origin
};

class ExplosionFalloff : public RigidbodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(ExplosionFalloff, FallsOffLinearlyToZeroAtTheRadius) {
    const ExplosionCase& c = GetParam();
    Rigidbody& body = Body(Sphere("Body", c.bodyAt, 0.5f), false);
    body.SetMass(2.0f);
    body.AddExplosionForce(10.0f, Vector3::Zero(), c.radius, 0.0f, ForceMode::Impulse);
    // Read without running a frame: the impulse must already be in the velocity, and the body has
    // not yet moved away from bodyAt.
    EXPECT_TRUE(Near(body.Velocity(), c.expectedVelocity, 1e-4f)) << c.name;
}

// Full strength is 10 / 2 = 5, scaled by 1 - distance / radius. One unit out of five leaves 5 *
// 0.8 = 4, and four units leave 1. At the centre there is no direction to push in, so up is used,
// and radius 0 turns the fall-off off instead of dividing by it.
INSTANTIATE_TEST_SUITE_P(
    Distances, ExplosionFalloff,
    ::testing::Values(ExplosionCase{"at the centre: straight up, full", Vector3::Zero(), 5.0f, Vector3(0.0f, 5.0f, 0.0f)},
                      ExplosionCase{"a fifth out", Vector3(1.0f, 0.0f, 0.0f), 5.0f, Vector3(4.0f, 0.0f, 0.0f)},
                      ExplosionCase{"half way", Vector3(0.0f, 0.0f, -2.5f), 5.0f, Vector3(0.0f, 0.0f, -2.5f)},
                      ExplosionCase{"four fifths", Vector3(4.0f, 0.0f, 0.0f), 5.0f, Vector3(1.0f, 0.0f, 0.0f)},
                      ExplosionCase{"on the radius", Vector3(5.0f, 0.0f, 0.0f), 5.0f, Vector3::Zero()},
                      ExplosionCase{"outside", Vector3(6.0f, 0.0f, 0.0f), 5.0f, Vector3::Zero()},
                      ExplosionCase{"radius 0: full at any distance", Vector3(100.0f, 0.0f, 0.0f), 0.0f,
                                    Vector3(5.0f, 0.0f, 0.0f)}),
    [](const auto& info) { return std::to_string(info.index); });

// The true distance of 1 gives 10 * (1 - 1/5) = 8. Only the direction uses the lowered origin (0,
// -1, 0), so x and y each get about 5.66.
TEST_F(RigidbodyTest, UpwardsModifierTiltsTheExplosionUp) {
    Rigidbody& body = Body(Sphere("Body", Vector3(1.0f, 0.0f, 0.0f), 0.5f), false);
    body.AddExplosionForce(10.0f, Vector3::Zero(), 5.0f, 1.0f, ForceMode::VelocityChange);
    const Vector3 velocity = body.Velocity();
    EXPECT_NEAR(velocity.Magnitude(), 8.0f, 1e-3f);   // fall-off still by the true distance
    EXPECT_NEAR(velocity.x, velocity.y, 1e-3f);       // pushed from one unit below: 45 degrees up
}

// The floor's top is at y = -0.5, so the ball comes to rest with its centre at 0 after a drop of
// one unit. It lands at about sqrt(2 * 9.81) = 4.4 units per second, and the remaining frames of
// the three seconds must add no second Hit and no Part.
TEST_F(RigidbodyTest, BodyLandingOnTheFloorCollidesOnce) {
    BoxCollider& floor = Box("Floor", Vector3(0.0f, -1.0f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    EventLog& floorLog = floor.GetGameObject().AddComponent<EventLog>();
    SphereCollider& ball = Sphere("Ball", Vector3(0.0f, 1.0f, 0.0f), 0.5f);
    Body(ball, false, true);
    EventLog& ballLog = ball.GetGameObject().AddComponent<EventLog>();
    engine.RunFrames(150);
    EXPECT_EQ(ballLog.Count("Hit:Floor"), 1);
    EXPECT_EQ(floorLog.Count("Hit:Ball"), 1);
    EXPECT_EQ(ballLog.Count("Part:Floor"), 0);
    EXPECT_TRUE(Near(ballLog.lastCollision.normal, Vector3::Up(), 1e-2f));
    EXPECT_GT(ballLog.lastCollision.relativeVelocity.y, 3.0f);   // the floor came up at it
    // Each side gets the normal that points toward itself, so the floor's is the reverse of the
    // ball's.
    EXPECT_TRUE(Near(floorLog.lastCollision.normal, Vector3::Down(), 1e-2f));
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, DisablingTheFloorEndsTheContactOnceAndTheBallFalls) {
    BoxCollider& floor = Box("Floor", Vector3(0.0f, -1.0f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    // Starts exactly resting on the floor, its lowest point at the floor's top of -0.5, so contact
    // begins without a fall.
    SphereCollider& ball = Sphere("Ball", Vector3(0.0f, 0.0f, 0.0f), 0.5f);
    Body(ball, false, true);
    EventLog& ballLog = ball.GetGameObject().AddComponent<EventLog>();
    engine.RunFrames(20);
    ASSERT_EQ(ballLog.Count("Hit:Floor"), 1);
    floor.SetEnabled(false);
    // No frame has run since the floor was disabled: the Part must come from SetEnabled itself,
    // and the later steps must not send it a second time.
    EXPECT_EQ(ballLog.Count("Part:Floor"), 1);
    engine.RunFrames(20);
    EXPECT_EQ(ballLog.Count("Part:Floor"), 1);
    EXPECT_EQ(ballLog.Count("Hit:Floor"), 1);
    // In 20 free steps the ball falls about 0.5 * 9.81 * 0.4 * 0.42 = 0.82.
    EXPECT_LT(ball.GetTransform().Position().y, -0.5f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
    Rigidbody& body = Body(Sphere("Body", Vector3::Zero(), 0.5f), false, true);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // x is left free on purpose: one unit per second for a second must still reach 1, which shows
    // that the constraints block only the named axes. Gravity pulls on the frozen y and the torque
    // on the frozen rotation.
    body.AddForce(Vector3(1.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
    body.AddTorque(Vector3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    engine.RunFrames(50);
    const Vector3 position = body.GetTransform().Position();
    EXPECT_NEAR(position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(position.x, 1.0f, 1e-2f);
    EXPECT_TRUE(Near(body.AngularVelocity(), Vector3::Zero()));
}

TEST_F(RigidbodyTest, DragSlowsTheBodyDown) {
    Rigidbody& body = Body(Sphere("Body", Vector3::Zero(), 0.5f), false);
    body.SetDrag(1.0f);
    body.SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    engine.RunFrames(50);
    // Each step divides the speed by 1 + drag * kStep. Fifty divisions by 1.02 bring 10 down to
    // about 3.72.
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::pow(1.0f / (1.0f + kStep), 50.0f), 0.05f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsADynamicBody) {
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.5f);
    Rigidbody& body = Body(ball, false);
    body.SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    engine.RunFrame();
    ball.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    engine.RunFrame();
    // The teleport overwrites the 0.02 travelled in the first frame, and the second frame adds one
    // step of 1 * 0.02 from the new place. The jump must not be turned into speed, so the velocity
    // stays at 1.
    EXPECT_TRUE(Near(ball.GetTransform().Position(), Vector3(kStep, 0.0f, 10.0f + 0.0f), 1e-3f));
    EXPECT_TRUE(Near(body.Velocity(), Vector3(1.0f, 0.0f, 0.0f)));
}

TEST_F(RigidbodyTest, SleepStopsABodyUntilWokenUp) {
    Rigidbody& body = Body(Sphere("Ball", Vector3::Zero(), 0.5f), false, true);
    engine.RunFrames(5);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    // Taken after Sleep, with the body already falling, so that neither leftover speed nor gravity
    // may move it during the next frames.
    const Vector3 where = body.GetTransform().Position();
    engine.RunFrames(5);
    EXPECT_TRUE(Near(body.GetTransform().Position(), where));
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    engine.RunFrames(5);
    EXPECT_LT(body.GetTransform().Position().y, where.y);
}

// The body is already moving when it turns kinematic, so the speed it gained must not carry it on.
TEST_F(RigidbodyTest, TurningKinematicStopsTheFall) {
    Rigidbody& body = Body(Sphere("Ball", Vector3::Zero(), 0.5f), false, true);
    engine.RunFrames(10);
    body.SetIsKinematic(true);
    const Vector3 where = body.GetTransform().Position();
    engine.RunFrames(10);
    EXPECT_TRUE(Near(body.GetTransform().Position(), where));
}

TEST_F(RigidbodyTest, CollidersJoinABodyAddedLaterAndLeaveWhenItGoes) {
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.5f);
    EXPECT_EQ(ball.AttachedRigidbody(), nullptr);
    Rigidbody& body = Body(ball, false, true);
    // Holds before any frame runs: adding the body claims a collider that was there first.
    EXPECT_EQ(ball.AttachedRigidbody(), &body);
    engine.RunFrames(10);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);

    Object::Destroy(&body);
    // The destroyed component is checked only after a frame, when its removal must have taken
    // effect.
    engine.RunFrame();
    EXPECT_EQ(ball.AttachedRigidbody(), nullptr);
    EXPECT_EQ(world.BodyCount(), 0);
    RaycastHit hit;
    // The ball has lost its body but must stay in the world as a plain collider. It fell only
    // along y, so a ray down that axis still meets it.
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f, 5.0f, 0.0f), Vector3::Down(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &ball);
}

TEST_F(RigidbodyTest, ChildCollidersOfABodyMoveWithIt) {
    GameObject& root = Object("Root", Vector3::Zero());
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    GameObject& arm = engine.ActiveScene().CreateObject("Arm", &root.GetTransform());
    arm.GetTransform().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    BoxCollider& box = arm.AddComponent<BoxCollider>();
    // The collider sits on a child without a body of its own, so it belongs to the body on the
    // parent.
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    body.SetVelocity(Vector3(0.0f, 0.0f, 5.0f));
    engine.RunFrames(50);
    RaycastHit hit;
    // At 5 units per second for one second the root reaches z = 5, which carries the arm to (2, 0,
    // 5), right under this ray.
    ASSERT_TRUE(Physics::Raycast(Vector3(2.0f, 5.0f, 5.0f), Vector3::Down(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &box);
    // The hit names the child's collider but the transform of the object that holds the body.
    EXPECT_EQ(hit.transform, &root.GetTransform());
}

}  // namespace
}  // namespace platform
