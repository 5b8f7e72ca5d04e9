/*
 * Drives the two virtual sticks by script and checks what reaches the player's body, legs,
 * animator, weapon and camera. A deflection is passed on by the hub to the controller on a later
 * frame, so each test sets the sticks, runs the engine and only then reads the results. The table
 * tests reuse one scene for all their rows and therefore have to undo position, facing, locks and
 * stick input between them.
 */
#include "PlayerTestRig.h"

#include "combat/input/AimController.h"
#include "platform/ui/UICamera.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;

using ControlTest = PlayerFixture;

// The move stick's dead zone: below 0.3 the body stands; from 0.3 it walks at that fraction of
// its full speed.
TEST_F(ControlTest, DeadZoneAndSpeedFollowTheDeflection) {
    struct Case { float deflection; float distancePerSecond; };
    const float full = controller->moveSpeed;
    // With a speed of 0 every row would expect no movement and prove nothing.
    ASSERT_GT(full, 0.0f);
    // 0.29 and 0.3 sit on either side of the threshold. The speed is not rescaled from there: at a
    // full speed of 5, a deflection of 0.3 covers 1.5 units in a second.
    const Case cases[] = {{0.29f, 0.0f}, {0.3f, 0.3f * full}, {1.0f, full}};
    for (const Case& c : cases) {
        Move({0.0f, c.deflection});
        engine.RunFrame();  // the hub passes the new deflection on
        const Vector3 start = Position();
        engine.RunFor(1.0);
        EXPECT_NEAR((Position() - start).Magnitude(), c.distancePerSecond, 0.05f * full) << "deflection " << c.deflection;
        ReleaseMove();
        engine.RunFrame();
    }
}

// Which commands each lock lets through: moving, turning to the aim, firing.
TEST_F(ControlTest, LockMatrix) {
    enum class Lock { None, Stunned, Fettered, Uncontrollable, Overheated };
    struct Case { Lock lock; bool moves; bool turns; bool fires; };
    const Case cases[] = {
        {Lock::None, true, true, true},
        {Lock::Stunned, false, false, false},
        {Lock::Fettered, false, true, true},
        {Lock::Uncontrollable, false, false, false},
        {Lock::Overheated, true, true, false},
    };
    for (const Case& c : cases) {
        // Each row starts from the origin facing north, because the checks below compare x and yaw
        // with fixed values. ResetRoot does the same for the controller's own facing.
        player->GetTransform().SetPositionAndRotation(Vector3::Zero(), platform::Quaternion::Identity());
        controller->ResetRoot(Vector3::Forward());
        player->SetCurrentDebuffs(c.lock == Lock::Stunned ? Debuff::Stun
                                  : c.lock == Lock::Fettered ? Debuff::Fetters : Debuff::None);
        player->isUncontroll.Set(HeldFlag::Reason::Knockback, c.lock == Lock::Uncontrollable);
        // Set directly instead of through the heat, so no lock timer is started that could change
        // it during the row.
        player->isAttackPossibility = c.lock != Lock::Overheated;
        weapon->attacks = 0;
        Move({1.0f, 0.0f});
        Aim({1.0f, 0.0f});  // east: yaw 90
        // Ample for both checks: at full speed the body covers far more than 0.5 units, and at 900
        // degrees a second a quarter turn takes 0.1 s.
        engine.RunFor(0.5);
        const int line = static_cast<int>(c.lock);
        EXPECT_EQ(Position().x > 0.5f, c.moves) << "lock " << line;
        EXPECT_EQ(YawGap(BodyYaw(), 90.0f) < 1.0f, c.turns) << "lock " << line;
        EXPECT_EQ(hub->isAttack, c.fires) << "lock " << line;
        EXPECT_EQ(StateMachine().GetBool(CharacterAnimator::hashIds.Attack), c.fires) << "lock " << line;
        EXPECT_EQ(weapon->attacks > 0, c.fires) << "the attack clip's events fire the weapon; lock " << line;
        ReleaseMove();
        ReleaseAim();
        // Gives the released sticks time to take effect before the next row resets the body.
        engine.RunFor(0.2);
    }
}

// The two checks come 2.8 s and 3.3 s after the release, on either side of the 3 s. The 0.3 s left
// after the change is enough for the 90 degree turn.
TEST_F(ControlTest, FacingStaysOnTheLastAimForThreeSecondsOfWalkingThenFollowsTheWalk) {
    Aim({1.0f, 0.0f});
    engine.RunFor(0.5);
    ASSERT_LT(YawGap(BodyYaw(), 90.0f), 1.0f);
    ReleaseAim();
    Move({0.0f, 1.0f});  // north: yaw 0
    engine.RunFor(2.8);
    EXPECT_LT(YawGap(BodyYaw(), 90.0f), 1.0f) << "still aim-driven";
    engine.RunFor(0.5);
    EXPECT_LT(YawGap(BodyYaw(), 0.0f), 1.0f) << "walk-driven after 3 s";
}

// At 60 frames a second the limit is 15 degrees a frame, so 4 frames give 60. The 14 frames in
// total would allow 210, so stopping at 180 shows that the last step is cut short.
TEST_F(ControlTest, BodyTurnsAtMostNineHundredDegreesASecond) {
    Aim({0.0f, -1.0f});  // 180 degrees round
    engine.RunFrames(4);
    EXPECT_NEAR(YawGap(BodyYaw(), 0.0f), 4.0f * 900.0f / kFrameRate, 1.0f);
    engine.RunFrames(10);
    EXPECT_NEAR(YawGap(BodyYaw(), 180.0f), 0.0f, 1e-3f) << "arrives without overshooting";
}

// The camera target leads the aim, 3.5 times further when aiming up the screen; the camera
// looks down at 60 degrees, so a unit of screen height is half a unit of ground.
TEST_F(ControlTest, LookAheadFollowsTheAim) {
    // The rows fit a lead of 2 per unit of ground: sideways 1 x 2 = 2, down the screen 0.5 x 2 =
    // 1, and up the screen 1 x 3.5 = 3.5.
    struct Case { Vector2 aim; Vector3 lookAhead; };
    const Case cases[] = {
        {{0.0f, 1.0f}, {0.0f, 0.0f, 3.5f}},
        {{0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}},
        {{1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // The last row comes straight after an aim to the side, so releasing must bring the lead
        // back to zero.
        if (c.aim == Vector2::Zero()) {
            ReleaseAim();
        } else {
            Aim(c.aim);
        }
        engine.RunFrames(2);
        const Vector3 got = hub->LookAhead();
        EXPECT_NEAR(got.x, c.lookAhead.x, 1e-3f);
        EXPECT_NEAR(got.y, 0.0f, 1e-6f);
        EXPECT_NEAR(got.z, c.lookAhead.z, 1e-3f);
    }
}

TEST_F(ControlTest, CameraSettlesOnThePlayerPlusItsOffsetAndTheLookAhead) {
    const Vector3 offset = hub->initOffsetToPlayer;
    EXPECT_NEAR(offset.y, 14.0f, 1e-4f) << "the camera's offset from the player manager's node";
    Aim({0.0f, 1.0f});
    // The camera follows gradually, so it gets 3 s to settle and the check allows 0.05 units.
    engine.RunFor(3.0);
    const Vector3 expected = Position() + offset + Vector3(0.0f, 0.0f, 3.5f);
    EXPECT_NEAR((camera->GetTransform().Position() - expected).Magnitude(), 0.0f, 0.05f);
}

// The sticks are pushed only after death, so any movement would come from new input. The
// look-ahead is separate from the body and still reaches its full 3.5.
TEST_F(ControlTest, DeadPlayerGetsNoInputButTheCameraStillLeads) {
    player->Hit(100000, HitType::Normal, false, false);
    ASSERT_TRUE(player->isDead);
    Move({1.0f, 0.0f});
    Aim({0.0f, 1.0f});
    const Vector3 start = Position();
    engine.RunFor(0.5);
    EXPECT_EQ(Position(), start);
    EXPECT_FALSE(hub->isAttack);
    EXPECT_NEAR(hub->LookAhead().z, 3.5f, 1e-3f);
}

TEST_F(ControlTest, PausedHubPassesNothingOn) {
    hub->isPause = true;
    Move({1.0f, 0.0f});
    const Vector3 start = Position();
    engine.RunFor(0.5);
    EXPECT_EQ(Position(), start);
}

// Walking south is yaw 180 and backwards legs take the move yaw - 180, so they face 0, the same
// way as the chest, while Move is -1. Turning the walk north must switch it back to 1.
TEST_F(ControlTest, WalkingAgainstTheAimPlaysBackwardsAndTurnsTheLegsRound) {
    Aim({0.0f, 1.0f});       // chest north
    Move({0.0f, -1.0f});     // walking south
    engine.RunFor(1.0);
    EXPECT_EQ(StateMachine().GetInteger(CharacterAnimator::hashIds.Move), -1);
    EXPECT_LT(YawGap(parts->rootBone->EulerAngles().y, 0.0f), 1.0f) << "legs face the reverse of the walk";
    Move({0.0f, 1.0f});
    engine.RunFor(1.0);
    EXPECT_EQ(StateMachine().GetInteger(CharacterAnimator::hashIds.Move), 1);
}

TEST_F(ControlTest, WalkingSidewaysTurnsTheLegsButTheChestKeepsTheAim) {
    Aim({0.0f, 1.0f});
    Move({1.0f, 0.0f});
    engine.RunFor(1.0);
    EXPECT_LT(YawGap(BodyYaw(), 0.0f), 1.0f);
    // Walking east is yaw 90, and 90 - 180 = -90, which is 270.
    EXPECT_LT(YawGap(parts->rootBone->EulerAngles().y, 270.0f), 1.0f)
        << "moving at a right angle counts as backwards: the legs take the move yaw - 180";
    EXPECT_LT(YawGap(parts->upperBodyBone->EulerAngles().y, 0.0f), 1.0f);
}

// The aims of 60 and 90 degrees lie on either side of 80. The chest follows the aim in both rows;
// only the legs differ.
TEST_F(ControlTest, StandingLegsStayPlantedUntilTheAimTurnsPastEightyDegrees) {
    struct Case { Vector2 aim; float bodyYaw; float legYaw; };
    const Case cases[] = {
        // The camera's tilt halves the screen's height on the ground: (sin 60, 1) aims 60 degrees.
        {{0.8660254f, 1.0f}, 60.0f, 0.0f},   // legs stay
        {{1.0f, 0.0f}, 90.0f, 90.0f},        // legs step round
    };
    for (const Case& c : cases) {
        player->GetTransform().SetRotation(platform::Quaternion::Identity());
        // The legs have their own facing, so resetting the body's rotation alone would not put
        // them back to north.
        controller->ResetRoot(Vector3::Forward());
        ReleaseAim();
        engine.RunFor(0.5);
        Aim(c.aim);
        engine.RunFor(1.0);
        EXPECT_LT(YawGap(BodyYaw(), c.bodyYaw), 1.0f);
        EXPECT_LT(YawGap(parts->rootBone->EulerAngles().y, c.legYaw), 1.0f) << "aim " << c.bodyYaw;
        EXPECT_LT(YawGap(parts->upperBodyBone->EulerAngles().y, c.bodyYaw), 1.0f) << "the chest faces the aim";
    }
}

TEST_F(ControlTest, HandingTheSticksToAnotherBodyStopsTheFirst) {
    Move({1.0f, 0.0f});
    Aim({1.0f, 0.0f});
    engine.RunFor(0.3);
    // Makes sure the first body really was walking, as the zeros checked later would otherwise
    // mean nothing.
    ASSERT_GT(controller->moveLength, 0.0f);
    platform::GameObject& other = engine.ActiveScene().CreateObject("Other");
    other.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    other.AddComponent<PlayerParts>();
    PlayerCharacter& stand = other.AddComponent<PlayerCharacter>();
    other.AddComponent<PlayerController>();
    stand.playerController = other.GetComponent<PlayerController>();
    hub->SetPlayer(&stand);
    // No frame has run since SetPlayer, so the handover itself must have stopped the first body,
    // even though both sticks are still held.
    EXPECT_EQ(controller->moveLength, 0.0f);
    EXPECT_EQ(controller->direction, Vector3::Zero());
    EXPECT_FALSE(StateMachine().GetBool(CharacterAnimator::hashIds.Attack));
    // A null body leaves the current one in control.
    hub->SetPlayer(nullptr);
    EXPECT_EQ(hub->playerCharacter.Get(), &stand) << "none is ignored";
}

TEST_F(ControlTest, ReticleIsHiddenUntilShownAndSitsOverTheAimedPoint) {
    engine.ActiveScene().CreateObject("UICamera").AddComponent<platform::UICamera>();
    platform::GameObject& group = engine.ActiveScene().CreateObject("Reticles");
    // The parent is moved off the origin so that screen and local positions differ: the reticle
    // must subtract 100 and 50 to land on the right spot.
    group.GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
    AimController& reticle = engine.ActiveScene().CreateObject("Aim", &group.GetTransform()).AddComponent<AimController>();
    EXPECT_FALSE(reticle.IsEnable());
    reticle.SetIsEnable(true);
    EXPECT_TRUE(reticle.IsEnable());
    const Vector3 target(3.0f, 0.0f, 4.0f);
    reticle.TakeAim(target);
    const Vector3 screen = camera->WorldToScreenPoint(target);
    const Vector3 local = reticle.GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, screen.x - 100.0f, 1e-3f);
    EXPECT_NEAR(local.y, screen.y - 50.0f, 1e-3f);
    // The depth of the projected point must not carry over into the reticle's position.
    EXPECT_EQ(local.z, 0.0f);
}

}  // namespace
}  // namespace game
