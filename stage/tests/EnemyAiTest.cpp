// How enemies fight once in range: the attack timer, the officer's hold and the charger's rush.
#include "stage/tests/StageTestRig.h"

#include "stage/EnemyOfficerAI.h"
#include "stage/EnemyRuggerManAI.h"
#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "combat/hit/HitCollider.h"
#include "stage/NpcAnimator.h"
#include "stage/NpcAttackController.h"
#include "stage/NpcGun.h"
#include "stage/NpcShortrange.h"

#include <cmath>

namespace game {
namespace {

using platform::Vector3;

// Heading in degrees about the vertical axis: 90 looks along +x and 180 along -z, which is towards
// the origin for an enemy standing at positive z.
float Yaw(const NpcCharacter& enemy) {
    return enemy.GetTransform().EulerAngles().y;
}

// Takes the shorter way round the circle, so headings of 359 and 1 are 2 degrees apart and not
// 358.
float YawGap(float a, float b) {
    return std::abs(platform::Mathf::DeltaAngle(a, b));
}

struct AiFixture : StageFixture {
    // Game times at which the AI's attack timer fired, over the given run.
    std::vector<float> TimerFirings(const NpcAI& ai, float seconds) {
        std::vector<float> fired;
        float last = ai.attackTimeCheck;
        const float end = platform::Time::GameTime() + seconds;
        while (platform::Time::GameTime() < end) {
            engine.RunFrame();
            // The timer climbs until it fires and then falls back, so a value below the previous
            // frame's marks a firing. The time noted is that of the frame which shows the drop, so
            // it is only as exact as one frame.
            if (ai.attackTimeCheck < last) {
                fired.push_back(platform::Time::GameTime());
            }
            last = ai.attackTimeCheck;
        }
        return fired;
    }
};

TEST_F(AiFixture, AMeleeEnemyInRangeStrikesAtOnceAndThenEvery3Seconds) {
    const float start = platform::Time::GameTime();
    NpcCharacter& walker = Spawn("Walker", {0.0f, 0.0f, 1.3f});
    RunFor(7.0f);
    // With the first hit about 0.3 to 0.6 s in and 3 s between hits, the third lands before 7 s
    // and a fourth would need more than 9 s.
    ASSERT_EQ(player->received.size(), 3u) << "strikes at 0, 3 and 6 s";
    const float first = player->received[0].time - start;
    EXPECT_GT(first, 0.3f) << "the swing's hit lands partway into the attack clip";
    EXPECT_LT(first, 0.6f);
    EXPECT_NEAR(player->received[1].time - player->received[0].time, 3.0f, 0.07f);
    EXPECT_NEAR(player->received[2].time - player->received[1].time, 3.0f, 0.07f);
    EXPECT_EQ(player->received[0].damage, walker.damage);
}

TEST_F(AiFixture, TheAttackTimerStretchesWithTheAnimationSlow) {
    NpcCharacter& walker = Spawn("Walker", {0.0f, 0.0f, 1.3f});
    NpcAI& ai = *walker.npcAI;
    // A timer of 1 s makes several firings fit into a short run.
    ai.attackTime = 1.0f;
    const std::vector<float> brisk = TimerFirings(ai, 2.5f);
    ASSERT_GE(brisk.size(), 3u);
    // The gap between the second and third firing is measured, which leaves out the enemy's
    // start-up before the first.
    EXPECT_NEAR(brisk[2] - brisk[1], 1.0f, 0.07f);

    // Two stacks of freezing hold the animation at half speed for 4 s after the second.
    walker.SetDebuff(Debuff::Freezing, 0.0f, 0.0f);
    RunFor(1.05f);
    walker.SetDebuff(Debuff::Freezing, 0.0f, 0.0f);
    RunFor(0.6f);
    ASSERT_FLOAT_EQ(walker.animationSlow(), 0.5f);
    // The second stack is already 0.6 s old, and 0.6 + 3.3 = 3.9 s stays inside the 4 s it lasts.
    // A longer run would mix in firings at full speed.
    const std::vector<float> slowed = TimerFirings(ai, 3.3f);
    ASSERT_GE(slowed.size(), 2u);
    EXPECT_NEAR(slowed[1] - slowed[0], 2.0f, 0.07f) << "1 s of timer at half speed";
}

TEST_F(AiFixture, AnEnemyOffTheMeshWaitsQuietlyAndAnotherOnItStillChases) {
    // The capture starts before the spawns so that a line logged while the stray is being set up
    // is counted too.
    platform::LogCapture log;
    NpcCharacter& stray = Spawn("Walker", {400.0f, 0.0f, 400.0f});
    NpcCharacter& chaser = Spawn("Walker", {0.0f, 0.0f, 12.0f});
    ASSERT_FALSE(stray.GetComponentInChildren<platform::NavMeshAgent>()->IsOnNavMesh()) << "outside the arena";
    RunFor(3.0f);
    int offMeshLines = 0;
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("SetDestination"), std::string::npos) << line;
        offMeshLines += line.find("off the navigation mesh") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(offMeshLines, 1) << "said once, not every frame";
    // Starting at z = 12, the chaser must have covered more than 4 units in the 3 s.
    EXPECT_LT(chaser.GetTransform().Position().z, 8.0f) << "the one on the mesh walks to the player";
}

TEST_F(AiFixture, TheOfficerHoldsItsAimAfterEachShot) {
    NpcCharacter& officer = Spawn("Officer", {0.0f, 0.0f, 8.0f});
    auto& ai = dynamic_cast<EnemyOfficerAI&>(*officer.npcAI);
    engine.RunFrame();
    ASSERT_TRUE(ai.isAttakReady) << "the first shot comes on the first frame in range";
    // The time and heading of the first shot are the reference for all the checks below.
    const float shot = platform::Time::GameTime();
    const float aim = Yaw(officer);
    EXPECT_LT(YawGap(aim, 180.0f), 1.0f) << "made facing the player";

    // The right heading jumps from 180 to 90 degrees, so even a small turn during the hold would
    // show.
    player->GetTransform().SetPosition({8.0f, 0.0f, 8.0f});   // now due east of the officer
    // This stops just short of the 2.5 s hold, while the officer must still be keeping its aim.
    RunFor(2.3f);
    EXPECT_LT(YawGap(Yaw(officer), aim), 0.5f) << "no turn while holding";
    ASSERT_TRUE(RunUntil([&] { return YawGap(Yaw(officer), 90.0f) < 1.0f; }, 1.0f)) << "then it turns to the player";
    // Only a lower bound fits here, since the turn itself takes some time after the hold ends.
    EXPECT_GT(platform::Time::GameTime() - shot, 2.5f);

    ASSERT_TRUE(RunUntil([&] { return ai.isAttakReady; }, 4.0f));
    EXPECT_NEAR(platform::Time::GameTime() - shot, 2.5f + 2.0f, 0.1f) << "the next shot comes attackTime after the hold";
}

TEST_F(AiFixture, AGunnerShootsFromItsOwnShootPoint) {
    // A shoot point left behind at the origin would be 20 units from the officer and fail the
    // 2-unit check below.
    player->GetTransform().SetPosition({0.0f, 0.0f, -12.0f});   // well away from the origin
    engine.RunFrame();
    NpcCharacter& officer = Spawn("Officer", {0.0f, 0.0f, -20.0f});
    const auto& gunner = dynamic_cast<const NpcGun&>(officer);
    EXPECT_LT((gunner.shootPoint->Position() - officer.GetTransform().Position()).Magnitude(), 2.0f)
        << "the skin and its bones are on the body";
    ASSERT_TRUE(RunUntil([this] { return !player->received.empty(); }, 2.0f));
    EXPECT_EQ(player->received[0].damage, officer.damage);
}

// Both pointers stay null until Place has run, and the other helpers use them unchecked, so each
// test calls Place first.
struct ChargerFixture : AiFixture {
    // A charger 8 units south of the player, facing it.
    void Place(const Vector3& charger, const Vector3& target) {
        // The player is moved, and a frame run, before the charger exists, so that the charger
        // never sees the old position.
        player->GetTransform().SetPosition(target);
        engine.RunFrame();
        rugger = &Spawn("Rugger", charger);
        ai = &dynamic_cast<EnemyRuggerManAI&>(*rugger->npcAI);
    }
    // Runs until the rush begins and returns where it began.
    Vector3 UntilRush() {
        // GoogleTest's fatal assertions work only in functions returning void, so this one is
        // non-fatal: after a timeout the position is still returned and the test goes on.
        EXPECT_TRUE(RunUntil([this] { return ai->isAttackMove; }, 5.0f));
        return rugger->GetTransform().Position();
    }
    // Distance in a straight line from the start, not the length of the path taken.
    float Travelled(const Vector3& from) const { return (rugger->GetTransform().Position() - from).Magnitude(); }

    NpcCharacter* rugger = nullptr;
    EnemyRuggerManAI* ai = nullptr;
};

TEST_F(ChargerFixture, AnUnhinderedRushRuns20UnitsInAStraightLine) {
    Place({0.0f, 0.0f, -8.0f}, {0.0f, 0.0f, 0.0f});
    RunFor(3.1f);   // aimed; the wind-up has begun
    // The charger has already fixed its aim, so stepping 6 units aside clears the way. From z = -8
    // a rush of 20 units ends near z = 12, which the check for more than 11 relies on.
    player->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    const Vector3 from = UntilRush();
    float widest = 0.0f;
    while (ai->isAttackMove) {
        engine.RunFrame();
        // The rush runs along z, so a change in x is sideways drift.
        widest = std::max(widest, std::abs(rugger->GetTransform().Position().x - from.x));
    }
    EXPECT_NEAR(Travelled(from), 20.0f, 0.5f);
    EXPECT_LT(widest, 0.1f) << "straight ahead";
    EXPECT_GT(rugger->GetTransform().Position().z, 11.0f);
    EXPECT_TRUE(player->received.empty());
    EXPECT_EQ(rugger->npcAnimator->StateMachine()->GetInteger("AttackState"), 2) << "recovering";
}

TEST_F(ChargerFixture, ARushIntoThePlayerStopsThereAndKnocksThePlayerBack) {
    Place({0.0f, 0.0f, -8.0f}, {0.0f, 0.0f, 0.0f});
    const Vector3 from = UntilRush();
    ASSERT_TRUE(RunUntil([this] { return !ai->isAttackMove; }, 3.0f));
    // The centres start 8 units apart and the bodies touch before the centres meet, so the rush
    // ends somewhat short of 8.
    EXPECT_LT(Travelled(from), 8.0f);
    EXPECT_GT(Travelled(from), 5.0f);
    ASSERT_EQ(player->received.size(), 1u) << "the charger's own hit";
    EXPECT_EQ(player->received[0].damage, rugger->damage);
    RunFor(0.6f);
    EXPECT_GT(player->GetTransform().Position().z, 3.0f) << "pushed along the rush";
    EXPECT_TRUE(HasAny(player->currentDebuffs(), Debuff::Stun));
}

TEST_F(ChargerFixture, ARushIntoAWallEndsAtTheWallEvenWithoutALiveHitVolume) {
    Place({0.0f, 0.0f, 38.0f}, {0.0f, 0.0f, 46.0f});   // the north wall's face is at z = 49
    // As when the animation suppresses the attack event: nothing but the wall itself can stop it.
    dynamic_cast<NpcShortrange&>(*rugger).npcAttackController->Source()->Disable();
    RunFor(3.1f);
    // With the player out of the line, contact with the player cannot be what ends the rush.
    player->GetTransform().SetPosition({5.0f, 0.0f, 46.0f});
    const Vector3 from = UntilRush();
    // An unhindered rush takes 2 s and the time cap is 4 s, so an end within 1.6 s can only come
    // from the wall, which is 11 units from the start.
    ASSERT_TRUE(RunUntil([this] { return !ai->isAttackMove; }, 1.6f)) << "no waiting for 20 units that cannot come";
    EXPECT_LT(rugger->GetTransform().Position().z, 49.0f);
    EXPECT_GT(Travelled(from), 8.0f);
}

TEST_F(ChargerFixture, ASlowedRushEndsOnItsTimeCap) {
    Place({0.0f, 0.0f, -8.0f}, {0.0f, 0.0f, 0.0f});
    rugger->SetDebuff(Debuff::Slow, 0.25f, 100.0f);   // slow time runs down ten a second: 10 s, the whole test
    RunFor(3.1f);
    player->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    const Vector3 from = UntilRush();
    const float began = platform::Time::GameTime();
    ASSERT_TRUE(RunUntil([this] { return !ai->isAttackMove; }, 6.0f));
    // 20 units in 2 s is 10 units per second. A quarter of that, 2.5, over the capped 4 s gives
    // the 10 units expected below.
    EXPECT_NEAR(platform::Time::GameTime() - began, 4.0f, 0.1f) << "twice the time an unhindered rush takes";
    EXPECT_NEAR(Travelled(from), 10.0f, 0.5f) << "a quarter of the speed for the capped time";
}

}  // namespace
}  // namespace game
