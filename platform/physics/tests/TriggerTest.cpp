/*
 * Checks when trigger zones report Enter, Stay and Exit, and to whom. The fixture puts a zone of
 * radius 1 with an EventLog at the origin; tests move, disable, destroy or relayer visitors, run
 * frames and compare what the logs recorded. Pairs are found in the physics step, so frames run
 * between a change and most checks, while disabling a collider reports its Exit at once.
 * Throughout, an Enter must be matched by exactly one Exit when the overlap ends, whatever ended
 * it.
 */
#include "PhysicsFixture.h"

namespace platform {
namespace {

struct TriggerTest : PhysicsFixture {
    // A trigger zone at the origin with a log on it.
    SphereCollider& zone = MakeZone();
    // Initialised in declaration order, after the PhysicsFixture base whose helpers MakeZone uses.
    // It must stay below zone, because it reads that reference.
    EventLog& zoneLog = zone.GetGameObject().AddComponent<EventLog>();

    SphereCollider& MakeZone() {
        SphereCollider& sphere = Sphere("Zone", Vector3::Zero(), 1.0f);
        sphere.SetIsTrigger(true);
        return sphere;
    }
};

enum class Mover { KinematicTransform, KinematicMovePosition, DynamicTransform, StaticTransform };

struct MoverCase {
    const char* name;
    Mover mover;
    bool reports;   // a pair with no body on either side stays silent
};

class TriggerByMover : public TriggerTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(TriggerByMover, EntersOnceStaysAndExitsOnce) {
    const MoverCase& c = GetParam();
    SphereCollider& ball = Sphere("Ball", Vector3(5.0f, 0.0f, 0.0f), 0.25f);
    EventLog& ballLog = ball.GetGameObject().AddComponent<EventLog>();
    // Stays null for StaticTransform. The lambda below dereferences it only for
    // KinematicMovePosition, which has a body.
    Rigidbody* body = nullptr;
    if (c.mover != Mover::StaticTransform) {
        body = &Body(ball, c.mover != Mover::DynamicTransform);
    }
    const auto place = [&](const Vector3& where) {
        if (c.mover == Mover::KinematicMovePosition) {
            body->MovePosition(where);
        } else {
            ball.GetTransform().SetPosition(where);
        }
    };
    // Lets the pair be seen apart first. At x = 5 the ball is far beyond the 1 + 0.25 = 1.25 at
    // which the two spheres touch.
    engine.RunFrames(3);
    place(Vector3::Zero());
    engine.RunFrames(30);   // many steps inside
    place(Vector3(5.0f, 0.0f, 0.0f));
    engine.RunFrames(3);

    const int expectedOnce = c.reports ? 1 : 0;
    EXPECT_EQ(zoneLog.Count("Enter:Ball"), expectedOnce) << c.name;
    EXPECT_EQ(zoneLog.Count("Exit:Ball"), expectedOnce) << c.name;
    EXPECT_EQ(ballLog.Count("Enter:Zone"), expectedOnce) << c.name;
    EXPECT_EQ(ballLog.Count("Exit:Zone"), expectedOnce) << c.name;
    // Of the 30 steps inside, the first reports Enter and the other 29 can report Stay. The bound
    // of 28 leaves room for one step of delay.
    EXPECT_GE(zoneLog.Count("Stay:Ball"), c.reports ? 28 : 0) << c.name;
    EXPECT_EQ(zoneLog.Count("Stay:Ball"), ballLog.Count("Stay:Zone")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerByMover,
                         ::testing::Values(MoverCase{"kinematic via Transform", Mover::KinematicTransform, true},
                                           MoverCase{"kinematic via MovePosition", Mover::KinematicMovePosition, true},
                                           MoverCase{"dynamic teleported", Mover::DynamicTransform, true},
                                           MoverCase{"no body on either side", Mover::StaticTransform, false}),
                         [](const auto& info) { return std::to_string(info.index); });

// One frame outside, two inside and one outside again give exactly one event per kind: the step
// that enters sends no Stay, and neither does the step that leaves.
TEST_F(TriggerTest, EventsComeInEnterStayExitOrder) {
    SphereCollider& ball = Sphere("Ball", Vector3(5.0f, 0.0f, 0.0f), 0.25f);
    Body(ball, true);
    engine.RunFrame();
    ball.GetTransform().SetPosition(Vector3::Zero());
    engine.RunFrames(2);
    ball.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    engine.RunFrame();
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter:Ball", "Stay:Ball", "Exit:Ball"}));
}

enum class Ending { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

struct EndingCase {
    const char* name;
    Ending ending;
};

class TriggerEnding : public TriggerTest, public ::testing::WithParamInterface<EndingCase> {};

// The ball starts inside the zone, and all four ways of removing it must look the same to the
// listener on the zone.
TEST_P(TriggerEnding, LeavingByDisableOrDestroyExitsOnceAndNeverAgain) {
    const EndingCase& c = GetParam();
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.25f);
    Body(ball, true);
    engine.RunFrames(5);
    // Without a first Enter the Exit counts below would prove nothing, so the test stops here.
    ASSERT_EQ(zoneLog.Count("Enter:Ball"), 1);

    switch (c.ending) {
    case Ending::DisableCollider: ball.SetEnabled(false); break;
    case Ending::DeactivateObject: ball.GetGameObject().SetActive(false); break;
    // From the next frames on, ball may refer to a destroyed object. The checks therefore read
    // only the zone's log and the world.
    case Ending::DestroyObject: Object::Destroy(&ball.GetGameObject()); break;
    case Ending::DestroyCollider: Object::Destroy(&ball); break;
    }
    // Far more frames than the Exit needs, so that a repeated Exit or a late Stay would show up.
    engine.RunFrames(10);

    EXPECT_EQ(zoneLog.Count("Enter:Ball"), 1) << c.name;
    EXPECT_EQ(zoneLog.Count("Exit:Ball"), 1) << c.name;
    EXPECT_EQ(zoneLog.lines.back(), "Exit:Ball") << c.name;
    // The zone itself is found although it is a trigger, so a count of one means the ball no
    // longer answers queries, even where it was only disabled.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::Zero(), 0.1f).size() == 1) << c.name;   // only the zone is left
}

INSTANTIATE_TEST_SUITE_P(Endings, TriggerEnding,
                         ::testing::Values(EndingCase{"collider disabled", Ending::DisableCollider},
                                           EndingCase{"object deactivated", Ending::DeactivateObject},
                                           EndingCase{"object destroyed", Ending::DestroyObject},
                                           EndingCase{"collider destroyed", Ending::DestroyCollider}),
                         [](const auto& info) { return std::to_string(info.index); });

// Disabling closes the pair, so enabling the ball in the same place must open a new one instead of
// resuming the old: two Enters, with one Exit between them.
TEST_F(TriggerTest, ReEnabledInsideEntersAgain) {
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.25f);
    Body(ball, true);
    engine.RunFrames(2);
    ball.SetEnabled(false);
    EXPECT_EQ(zoneLog.Count("Exit:Ball"), 1);   // at once, not at the next step
    ball.SetEnabled(true);
    engine.RunFrames(2);
    EXPECT_EQ(zoneLog.Count("Enter:Ball"), 2);
    EXPECT_EQ(zoneLog.Count("Exit:Ball"), 1);
}

// Here the zone goes away and the visitor stays. The log is on the ball, since the side that is
// still enabled must learn that the overlap ended.
TEST_F(TriggerTest, DisabledTriggerTellsTheBodiesInsideTheyLeft) {
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.25f);
    EventLog& ballLog = ball.GetGameObject().AddComponent<EventLog>();
    Body(ball, false);
    engine.RunFrames(2);
    zone.SetEnabled(false);
    engine.RunFrames(2);
    EXPECT_EQ(ballLog.lines.back(), "Exit:Zone");
    EXPECT_EQ(ballLog.Count("Enter:Zone"), 1);
    EXPECT_EQ(ballLog.Count("Exit:Zone"), 1);
}

TEST_F(TriggerTest, ListenerThatDestroysTheVisitorGetsOneEnterAndOneExit) {
    SphereCollider& ball = Sphere("Ball", Vector3(5.0f, 0.0f, 0.0f), 0.25f);
    Body(ball, true);
    // Destroys the visitor from inside the event that announces it. The pair must close with an
    // Exit and send no Stay, even though five frames run.
    zoneLog.onEnter = [](Collider& other) { Object::Destroy(&other.GetGameObject()); };
    engine.RunFrame();
    ball.GetTransform().SetPosition(Vector3::Zero());
    engine.RunFrames(5);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter:Ball", "Exit:Ball"}));
}

TEST_F(TriggerTest, ObjectWaitingForDestroyStartsNoPair) {
    SphereCollider& ball = Sphere("Ball", Vector3(5.0f, 0.0f, 0.0f), 0.25f);
    Body(ball, true);
    engine.RunFrame();
    ball.GetTransform().SetPosition(Vector3::Zero());
    // The delay of one second is 50 steps, so the ball is still alive and inside the zone during
    // the five frames below. A pending destroy alone is enough to keep the pair from starting.
    Object::Destroy(&ball.GetGameObject(), 1.0f);
    engine.RunFrames(5);
    EXPECT_TRUE(zoneLog.lines.empty());
}

// The child's sphere has radius 2. With the ball at 5 it reaches x = 7, short of the box's near
// face at 7.5, and with the ball at 7 it reaches 9. The ball's own sphere ends at 7.25 and never
// touches the box, so an event on the body's object can only come from the child trigger.
TEST_F(TriggerTest, BodyObjectHearsItsChildTriggers) {
    SphereCollider& ball = Sphere("Ball", Vector3(5.0f, 0.0f, 0.0f), 0.25f);
    Rigidbody& body = Body(ball, true);
    EventLog& bodyLog = ball.GetGameObject().AddComponent<EventLog>();
    GameObject& magnet = engine.ActiveScene().CreateObject("Magnet", &ball.GetTransform());
    magnet.GetTransform().SetLocalPosition(Vector3::Zero());
    SphereCollider& reach = magnet.AddComponent<SphereCollider>();
    reach.SetRadius(2.0f);
    reach.SetIsTrigger(true);
    EventLog& magnetLog = magnet.AddComponent<EventLog>();
    EXPECT_EQ(reach.AttachedRigidbody(), &body);

    Box("Drop", Vector3(8.0f, 0.0f, 0.0f), Vector3::One());   // static, no body
    engine.RunFrames(2);
    ball.GetTransform().SetPosition(Vector3(7.0f, 0.0f, 0.0f));
    engine.RunFrames(2);
    EXPECT_EQ(magnetLog.Count("Enter:Drop"), 1);
    // The event goes both to the object that holds the trigger and to the parent that holds its
    // body.
    EXPECT_EQ(bodyLog.Count("Enter:Drop"), 1);
}

TEST_F(TriggerTest, IgnoredLayerPairsStaySilent) {
    zone.GetGameObject().SetLayer(Layer("Item"));
    SphereCollider& player = Sphere("Player", Vector3::Zero(), 0.25f, Layer("Player"));
    Body(player, true);
    Physics::IgnoreLayerCollision(Layer("Player"), Layer("Item"));
    // Asked with the layers in the other order, because the setting belongs to the pair and not to
    // a direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layer("Item"), Layer("Player")));
    engine.RunFrames(5);
    EXPECT_TRUE(zoneLog.lines.empty());

    // Passing false lifts the rule. The player has been inside all along, so the Enter comes
    // without any movement.
    Physics::IgnoreLayerCollision(Layer("Player"), Layer("Item"), false);
    engine.RunFrames(2);
    EXPECT_EQ(zoneLog.Count("Enter:Player"), 1);

    // Ignoring the layers in the middle of an overlap ends the pair with a normal Exit, so the
    // listener is not left holding a stale visitor.
    Physics::IgnoreLayerCollision(Layer("Player"), Layer("Item"));
    engine.RunFrames(2);
    EXPECT_EQ(zoneLog.Count("Exit:Player"), 1);
}

TEST_F(TriggerTest, LayerChangeAppliesAtTheNextStep) {
    SphereCollider& player = Sphere("Player", Vector3::Zero(), 0.25f, Layer("Player"));
    Body(player, true);
    // Has no effect yet, since the zone is not on the Item layer. The Enter below depends on that.
    Physics::IgnoreLayerCollision(Layer("Player"), Layer("Item"));
    engine.RunFrames(2);
    ASSERT_EQ(zoneLog.Count("Enter:Player"), 1);
    // Nothing moves and no rule changes here: the new layer alone must make the steps check the
    // existing pair again and close it.
    zone.GetGameObject().SetLayer(Layer("Item"));
    engine.RunFrames(2);
    EXPECT_EQ(zoneLog.Count("Exit:Player"), 1);
}

// The ball's near side is at 1.75, outside the radius of 1. Doubling the scale makes the radius 2,
// so the zone reaches the ball though neither centre moves.
TEST_F(TriggerTest, GrowingScaleReachesFartherBodies) {
    SphereCollider& ball = Sphere("Ball", Vector3(2.0f, 0.0f, 0.0f), 0.25f);
    Body(ball, true);
    engine.RunFrames(2);
    EXPECT_TRUE(zoneLog.lines.empty());
    zone.GetTransform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    engine.RunFrames(2);
    EXPECT_EQ(zoneLog.Count("Enter:Ball"), 1);
}

TEST_F(TriggerTest, SceneUnloadTellsOnlySurvivors) {
    SphereCollider& ball = Sphere("Ball", Vector3::Zero(), 0.25f);
    Body(ball, true);
    GameObject& keeper = Object("Keeper", Vector3::Zero());
    keeper.AddComponent<SphereCollider>().SetIsTrigger(true);
    EventLog& keeperLog = keeper.AddComponent<EventLog>();
    // The keeper outlives the scene, while the ball, the zone and its log go with it.
    Object::DontDestroyOnLoad(&keeper);
    engine.RunFrames(2);
    ASSERT_EQ(keeperLog.Count("Enter:Ball"), 1);

    engine.Scenes().Add(1, "Next", [](Scene&) {});
    // From here on zone, zoneLog and ball refer to unloaded objects, so the checks use only the
    // keeper's log and the world. The one collider left is the keeper's.
    engine.LoadSceneImmediate(1);
    engine.RunFrames(2);
    EXPECT_EQ(keeperLog.Count("Exit:Ball"), 1);
    EXPECT_EQ(world.ColliderCount(), 1);
}

}  // namespace
}  // namespace platform
