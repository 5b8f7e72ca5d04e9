// What an enemy's death leaves behind, played through its real body, AI and clips.
#include "stage/tests/StageTestRig.h"

#include "combat/effect/EffectAciderGround.h"
#include "combat/hit/HitCollider.h"
#include "platform/physics/Collider.h"
#include "stage/NpcAttackDefault.h"
#include "stage/NpcShortrange.h"

namespace game {
namespace {

// A thrower's death leaves an acid pool on the ground under its body.
TEST_F(StageFixture, AKilledThrowerLeavesAnAcidPoolUnderItsBody) {
    NpcCharacter& spitter = Spawn("Spitter", {6.0f, 0.0f, 30.0f});
    spitter.npcAI->SetSpeed(0.0f);
    engine.RunFrames(2);
    const platform::Vector3 body = spitter.GetTransform().Position();
    Kill(spitter);
    engine.RunFrame();
    const EffectAciderGround* pool = nullptr;
    for (const EffectAciderGround* found : engine.ActiveScene().FindObjectsOfType<EffectAciderGround>()) {
        const platform::Vector3 at = found->GetTransform().Position();
        if (std::fabs(at.x - body.x) < 0.01f && std::fabs(at.z - body.z) < 0.01f) {
            pool = found;
        }
    }
    ASSERT_NE(pool, nullptr) << "a pool under the body";
    EXPECT_NEAR(pool->GetTransform().Position().y, 0.1f, 1e-4f);
    EXPECT_EQ(pool->damage, spitter.damage);
}

// Killed while its swing is live, a melee enemy hits nothing more: the swing's clip still plays
// out, but the hit volume is off for good.
TEST_F(StageFixture, AMeleeEnemyKilledMidSwingCanNoLongerHit) {
    NpcCharacter& walker = Spawn("Walker", {0.0f, 0.0f, 3.0f});
    const auto* melee = dynamic_cast<NpcShortrange*>(&walker);
    ASSERT_NE(melee, nullptr);
    auto* controller = dynamic_cast<NpcAttackDefault*>(melee->npcAttackController.Get());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(RunUntil([controller] { return controller->collider && controller->collider->Enabled(); }, 10.0f))
        << "the swing's clip makes the volume live";
    const std::size_t hitsBefore = player->received.size();
    Kill(walker);
    EXPECT_TRUE(controller->isDisable);
    ASSERT_NE(controller->Source(), nullptr);
    EXPECT_TRUE(controller->Source()->isDisable) << "the hit volume is off for good";
    // The player steps out of the live volume and back in: a fresh touch, and still no hit.
    platform::Transform& body = player->GetTransform();
    const platform::Vector3 stood = body.Position();
    body.SetPosition(stood + platform::Vector3(0.0f, 0.0f, -12.0f));
    RunFor(0.5f);
    body.SetPosition(stood);
    RunFor(2.0f);
    controller->Attack();   // a late clip event
    RunFor(0.5f);
    EXPECT_EQ(player->received.size(), hitsBefore) << "no hit after the death";
}

}  // namespace
}  // namespace game
