// The director keeps the enemies' hit volumes and pools apart from everything but the player;
// the player's own projectiles must still strike the enemies.
#include "stage/tests/StageTestRig.h"

#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "foundation/util/CustomMathf.h"

namespace game {
namespace {

TEST_F(StageFixture, ThePlayersArrowsStillStrikeEnemiesInTheGameScene) {
    NpcCharacter& walker = Spawn("Walker", {0.0f, 0.0f, 10.0f});
    walker.npcAI->SetSpeed(0.0f);
    BulletController* arrow = CustomMathf::Spawn<BulletController>(
        platform::Resources::LoadPrefab("Model/Weapon/Bullet/Arrow_Multi"), {0.0f, 1.0f, 3.0f},
        platform::Quaternion::Identity());
    ASSERT_NE(arrow, nullptr);
    arrow->speed = 20.0f;
    SingleHitCollider& source = *arrow->GetComponent<SingleHitCollider>();
    source.SetHitProperty(0, 1, {"Enemy", "EnemyShield"});
    Character* struck = nullptr;
    source.onHit = [&struck](HitCollider&, Character& target, int) { struck = &target; };
    RunFor(1.0f);
    EXPECT_EQ(struck, &walker);
}

TEST_F(StageFixture, AnAcidPoolStillPoisonsThePlayer) {
    NpcCharacter& spitter = Spawn("Spitter", {0.0f, 0.0f, 30.0f});
    ASSERT_TRUE(RunUntil([this] { return HasAny(player->currentDebuffs(), Debuff::Poison); }, 12.0f))
        << "the lob lands at the player's feet";
    EXPECT_FALSE(player->received.empty());
    EXPECT_FALSE(spitter.isDead);
}

}  // namespace
}  // namespace game
