// The bomber's two ways to die, each counted as one kill.
#include "stage/tests/StageTestRig.h"

#include "combat/effect/EffectBoomerExplosion.h"
#include "stage/NpcAnimator.h"
#include "stage/NpcExplosion.h"

namespace game {
namespace {

// The waves are emptied before GameStart, so the kills, pools and drops counted below can only
// come from the bombers a test spawns itself.
struct BomberFixture : StageFixture {
    BomberFixture() {
        Director().stageInfo.waveInfos.clear();   // a run with no waves: only the test's enemies
        Director().GameStart();
        engine.RunFrames(3);
    }
    NpcExplosion& Bomber(const platform::Vector3& position) {
        // The cast to a reference throws if the spawned enemy is not an NpcExplosion, so a wrong
        // prefab ends the test here.
        return dynamic_cast<NpcExplosion&>(Spawn("Boomer", position));
    }
    int Kills() { return Director().enemyCount; }
    int Pools() { return static_cast<int>(engine.ActiveScene().FindObjectsOfType<EffectBoomerExplosion>().size()); }
    int Drops() { return static_cast<int>(engine.ActiveScene().FindObjectsOfType<DropItem>().size()); }
};

TEST_F(BomberFixture, ABomberKilledByThePlayerExplodesWhenItsDeathAnimationEnds) {
    // At 12 units, against 1.2 in the next test, the bomber cannot attack before Kill reaches it.
    NpcExplosion& bomber = Bomber({0.0f, 0.0f, 12.0f});
    engine.RunFrame();
    Kill(bomber);
    engine.RunFrame();
    // During a blend into the death clip, Dead is still the next state and not yet the current
    // one, so either counts.
    EXPECT_TRUE(bomber.npcAnimator->StateMachine()->GetCurrentAnimatorStateInfo(0).IsName("Dead") ||
                bomber.npcAnimator->StateMachine()->GetNextAnimatorStateInfo(0).IsName("Dead"));
    EXPECT_EQ(Kills(), 0) << "not before the explosion";
    ASSERT_TRUE(RunUntil([&] { return bomber.IsExploded(); }, 2.0f));
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(Pools(), 1);
    // Running past the timeout gives the fallback its chance to count the same death a second
    // time.
    RunFor(NpcExplosion::kDeadEventTimeout + 1.0f);
    EXPECT_EQ(Kills(), 1) << "once";
    EXPECT_EQ(Drops(), 0);
    EXPECT_TRUE(player->received.empty()) << "its blast only goes off at a target";
}

TEST_F(BomberFixture, ABomberThatReachesThePlayerExplodesAtItsAttackWithoutADeathAnimation) {
    NpcExplosion& bomber = Bomber({0.0f, 0.0f, 1.2f});
    ASSERT_TRUE(RunUntil([&] { return bomber.IsExploded(); }, 1.0f));
    EXPECT_EQ(Kills(), 1);
    EXPECT_FALSE(bomber.npcAnimator->StateMachine()->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    // The hit lands a little after IsExploded turns true, hence the short wait.
    RunFor(0.2f);
    ASSERT_EQ(player->received.size(), 1u) << "the blast";
    EXPECT_EQ(player->received[0].damage, bomber.damage);
    RunFor(NpcExplosion::kDeadEventTimeout + 1.0f);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(player->received.size(), 1u);
    EXPECT_EQ(Pools(), 0) << "the slowing pool came and went with its particles";
    EXPECT_EQ(Drops(), 0);
}

TEST_F(BomberFixture, ABomberWhoseDeathEventNeverComesIsStillCountedOnce) {
    NpcExplosion& bomber = Bomber({0.0f, 0.0f, 12.0f});
    engine.RunFrame();
    // Without a controller no clip plays and no clip event can arrive, which leaves only the
    // timeout to finish the death.
    bomber.npcAnimator->StateMachine()->SetController(std::shared_ptr<const platform::AnimatorController>());
    Kill(bomber);
    // The two waits bracket the timeout: 0.2 s before it there is no kill, and 0.2 s after it
    // (-0.2 + 0.4) there is one.
    RunFor(NpcExplosion::kDeadEventTimeout - 0.2f);
    EXPECT_EQ(Kills(), 0);
    RunFor(0.4f);
    EXPECT_EQ(Kills(), 1);
    EXPECT_TRUE(bomber.IsExploded());
    RunFor(2.0f);
    EXPECT_EQ(Kills(), 1);
}

}  // namespace
}  // namespace game
