// The step re-reads a collider only when a Transform on its way up changed, and a collider on its
// body's own object only with the body. These are the ways a collider moves or grows without a
// call on the collider itself, and the listeners that come and go while a pair touches.
#include "PhysicsFixture.h"

namespace platform {
namespace {

struct PlacementSyncTest : PhysicsFixture {
    // Casts 10 m straight down from 5 m above the point, so it tests x and z and accepts heights
    // from 5 to -5 around it. Anything standing above the expected collider would be struck first
    // and make this false. No trigger choice is passed, and the trigger case relies on triggers
    // being struck all the same.
    bool StruckAt(const Vector3& where, const Collider& expected) {
        RaycastHit hit;
        return Physics::Raycast(where + Vector3(0.0f, 5.0f, 0.0f), Vector3::Down(), 10.0f, Physics::kAllLayers, hit) &&
               hit.collider == &expected;
    }
};

// Static means that the holder gets no Rigidbody; Kinematic gives it one, and the box on its child
// then belongs to that body.
enum class Holder { Static, Kinematic };

// A half-metre box 2 m to the right of its holder, then one change somewhere above it.
struct MoveCase {
    const char* name;
    Holder holder;
    bool trigger;
    // A plain function pointer, so the lambdas below cannot capture. It receives Transforms only,
    // which keeps every change away from the collider itself.
    void (*change)(Transform& holder, Transform& box, Transform& elsewhere);
    // Must lie more than 0.25 m from (2, 0, 0) in x or z, half the box's width, because the test
    // also demands that the old spot is empty.
    Vector3 expected;   // where the box ends up
};

// PlacementSyncTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ColliderFollows : public PlacementSyncTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ColliderFollows, WhateverMovedItsTransformOrAnAncestor) {
    const MoveCase& c = GetParam();
    GameObject& holder = Object("Holder", Vector3::Zero());
    if (c.holder == Holder::Kinematic) {
        holder.AddComponent<Rigidbody>().SetIsKinematic(true);
    }
    GameObject& elsewhere = Object("Elsewhere", Vector3(0.0f, 0.0f, 10.0f));
    GameObject& boxObject = engine.ActiveScene().CreateObject("Box", &holder.GetTransform());
    boxObject.GetTransform().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    BoxCollider& box = boxObject.AddComponent<BoxCollider>();
    box.SetSize(Vector3(0.5f, 0.5f, 0.5f));
    box.SetIsTrigger(c.trigger);
    engine.RunFrames(2);
    // Proves the starting placement; without it, the check that the old spot is empty could pass
    // for a box that was never there.
    ASSERT_TRUE(StruckAt(Vector3(2.0f, 0.0f, 0.0f), box)) << c.name;

    c.change(holder.GetTransform(), boxObject.GetTransform(), elsewhere.GetTransform());
    // A single frame must be enough for the change to reach the simulation.
    engine.RunFrame();
    EXPECT_TRUE(StruckAt(c.expected, box)) << c.name;
    EXPECT_FALSE(StruckAt(Vector3(2.0f, 0.0f, 0.0f), box)) << c.name;
}

// A yaw of 90 degrees carries +x to -z, so the box at (2, 0, 0) ends at (0, 0, -2). SetParent with
// false keeps the local pose: under Elsewhere at z = 10, the same offset gives (2, 0, 10). In the
// case moved on the body, the holder stays still and only the child's local position changes.
INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderFollows,
    ::testing::Values(
        MoveCase{"static, its holder moved", Holder::Static, false,
                 [](Transform& h, Transform&, Transform&) { h.SetPosition(Vector3(0.0f, 0.0f, 5.0f)); },
                 Vector3(2.0f, 0.0f, 5.0f)},
        MoveCase{"static, its holder turned", Holder::Static, false,
                 [](Transform& h, Transform&, Transform&) { h.SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f)); },
                 Vector3(0.0f, 0.0f, -2.0f)},
        MoveCase{"static, moved under another parent", Holder::Static, false,
                 [](Transform&, Transform& b, Transform& e) { b.SetParent(&e, false); }, Vector3(2.0f, 0.0f, 10.0f)},
        MoveCase{"static, its holder put under another parent", Holder::Static, false,
                 [](Transform& h, Transform&, Transform& e) { h.SetParent(&e, false); }, Vector3(2.0f, 0.0f, 10.0f)},
        MoveCase{"on a kinematic body's child", Holder::Kinematic, false,
                 [](Transform& h, Transform&, Transform&) { h.SetPosition(Vector3(0.0f, 0.0f, 5.0f)); },
                 Vector3(2.0f, 0.0f, 5.0f)},
        MoveCase{"on a kinematic body's child, moved on it", Holder::Kinematic, false,
                 [](Transform&, Transform& b, Transform&) { b.SetLocalPosition(Vector3(-2.0f, 0.0f, 0.0f)); },
                 Vector3(-2.0f, 0.0f, 0.0f)},
        MoveCase{"a trigger riding a kinematic body", Holder::Kinematic, true,
                 [](Transform& h, Transform&, Transform&) { h.SetPosition(Vector3(0.0f, 0.0f, 5.0f)); },
                 Vector3(2.0f, 0.0f, 5.0f)}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(PlacementSyncTest, ABodysOwnColliderGrowsWithTheBodysScale) {
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.5f);
    Rigidbody& body = Body(ball, true);
    engine.RunFrames(2);
    // The probe at x = 1.5 misses a radius of 0.5 but is inside 0.5 × 4 = 2 after scaling.
    ASSERT_FALSE(StruckAt(Vector3(1.5f, 0.0f, 0.0f), ball));
    body.GetTransform().SetLocalScale(Vector3(4.0f, 4.0f, 4.0f));
    engine.RunFrame();
    EXPECT_TRUE(StruckAt(Vector3(1.5f, 0.0f, 0.0f), ball));
}

TEST_F(PlacementSyncTest, AListenerAddedWhileAPairTouchesHearsItStayAndEnd) {
    SphereCollider& zone = Sphere("Zone", Vector3::Zero(), 1.0f);
    zone.SetIsTrigger(true);
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.25f);
    // The ball's kinematic body is the only one in the pair; the zone stays static.
    Body(ball, true);
    engine.RunFrames(3);   // touching, with nobody listening

    EventLog& ballLog = ball.GetGameObject().AddComponent<EventLog>();
    EventLog& zoneLog = zone.GetGameObject().AddComponent<EventLog>();
    engine.RunFrames(2);
    // One stay for each of the two frames, on both sides of the pair.
    EXPECT_EQ(ballLog.Count("Stay:Zone"), 2);
    EXPECT_EQ(zoneLog.Count("Stay:Ball"), 2);
    EXPECT_EQ(ballLog.Count("Enter:Zone"), 0);   // the pair began before it listened

    // At 5 m the ball is far beyond the 1 + 0.25 m at which the two touch. Two frames follow, so
    // an exit repeated in the second would be counted.
    ball.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    engine.RunFrames(2);
    EXPECT_EQ(ballLog.Count("Exit:Zone"), 1);
    EXPECT_EQ(zoneLog.Count("Exit:Ball"), 1);
}

TEST_F(PlacementSyncTest, APairThatBeganUnheardStillEndsOnceWhenAListenerComesLate) {
    SphereCollider& zone = Sphere("Zone", Vector3::Zero(), 1.0f);
    zone.SetIsTrigger(true);
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.25f);
    Body(ball, true);
    engine.RunFrames(3);
    ball.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    engine.RunFrames(2);   // the pair ends, unheard

    // The log arrives between two touches. The finished one must not be reported late, so the
    // return below gives one enter and no exit.
    EventLog& zoneLog = zone.GetGameObject().AddComponent<EventLog>();
    ball.GetTransform().SetPosition(Vector3::Zero());
    engine.RunFrames(2);
    EXPECT_EQ(zoneLog.Count("Enter:Ball"), 1);
    EXPECT_EQ(zoneLog.Count("Exit:Ball"), 0);
}

}  // namespace
}  // namespace platform
