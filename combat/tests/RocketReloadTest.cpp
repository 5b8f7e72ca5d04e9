// The rocket launcher in the player's hands: the shot hides the rocket on the launcher and the
// rocket controller's clips bring it back, through the player's animator.
#include "combat/tests/PlayerTestRig.h"

#include "combat/weapon/BulletController.h"
#include "combat/weapon/RPG.h"

namespace game {
namespace {

struct RocketReloadTest : PlayerFixture {
    RocketReloadTest() {
        player->SetWeapon("rp9");
        player->SetAbility(*TableMgr::GetCharacterInfo("Spu"));
        launcher = dynamic_cast<RPG*>(player->playerParts->WeaponRight.Get());
        engine.RunFrame();
    }

    int RocketsInFlight() {
        return static_cast<int>(engine.ActiveScene().FindObjectsOfType<BulletController>().size());
    }
    bool Loaded() const { return launcher->objRocket->ActiveSelf(); }

    RPG* launcher = nullptr;
};

TEST_F(RocketReloadTest, TheRocketIsFiredReloadedByItsClipAndFiredAgain) {
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(Loaded());
    Aim({0.0f, 1.0f});
    ASSERT_TRUE(engine.RunUntil([this] { return RocketsInFlight() == 1; }, 1.0)) << "the attack clip fires";
    EXPECT_FALSE(Loaded()) << "the rocket left the launcher";

    // One attack loop lasts 1 s at the launcher's attack speed of 100 %; the reload ends at 3/4.
    ASSERT_TRUE(engine.RunUntil([this] { return Loaded(); }, 1.0)) << "the clip's reload end shows it again";
    EXPECT_EQ(RocketsInFlight(), 1) << "loaded before the next shot";
    ASSERT_TRUE(engine.RunUntil([this] { return RocketsInFlight() == 2; }, 0.5)) << "the next loop fires again";
    EXPECT_FALSE(Loaded());
}

TEST_F(RocketReloadTest, LettingGoMidReloadLeavesTheLauncherLoaded) {
    ASSERT_NE(launcher, nullptr);
    Aim({0.0f, 1.0f});
    ASSERT_TRUE(engine.RunUntil([this] { return RocketsInFlight() == 1; }, 1.0));
    engine.RunFor(0.2);
    ReleaseAim();
    ASSERT_TRUE(engine.RunUntil([this] { return Loaded(); }, 0.5)) << "the attack's end clip finishes the reload";
    EXPECT_EQ(RocketsInFlight(), 1);
}

}  // namespace
}  // namespace game
