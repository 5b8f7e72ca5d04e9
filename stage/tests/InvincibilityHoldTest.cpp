// Protections that overlap in a real run: each holder keeps the player invincible for its own
// time, whatever another holder ends meanwhile.
#include "combat/player/MechSwap.h"
#include "stage/hud/UISkillButton.h"
#include "stage/tests/IngameSceneRig.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using platform::UiTestDriver;

struct InvincibilityHoldTest : ::testing::Test, IngameSceneRig {
    // The longest stretch of the next `seconds` during which the player was not invincible.
    double ExposedDuring(double seconds) {
        double exposed = 0.0;
        const double end = platform::Time::TimeAsDouble() + seconds;
        while (platform::Time::TimeAsDouble() < end) {
            engine->RunFrame();
            if (!Player().isInvincible) {
                exposed += platform::Time::DeltaTime();
            }
        }
        return exposed;
    }
};

TEST_F(InvincibilityHoldTest, TheHeavyArmourProtectsTheParkedPlayerForTheWholeSkill) {
    GameDataMgr::playerData.selectSkills = {std::string(UISkillButton::kHeavyArmour)};
    EnterRun();
    PlayerCharacter& player = Player();
    player.SetDebuff(Debuff::Poison, 5.0f, 0.0f);   // ticks every 1.5 s for the next 4 s
    const int poisoned = player.health;

    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/HUD/SkillButton"));
    ASSERT_TRUE(player.IsMinigunSkillRunning());
    // Skill level 0: 15 s in the mech; the return's own 0.36 s wait is covered too.
    EXPECT_DOUBLE_EQ(ExposedDuring(15.2), 0.0) << "from the press to the return";
    EXPECT_EQ(player.health, poisoned) << "the poison found the parked body protected";
    ASSERT_TRUE(RunUntil([&] { return !player.isInvincible; }, 1.0)) << "and nobody holds it after";
    EXPECT_EQ(MechSwap::Instance().alternativeCharacter(), nullptr);
}

TEST_F(InvincibilityHoldTest, AKnockBackEndingDuringARevivalLeavesTheRevivalsProtection) {
    EnterRun();
    GameDataMgr::playerData.gold = 500;
    PlayerCharacter& player = Player();
    player.Knockback(platform::Vector3(1.0f, 0.0f, 0.0f), 0.3f, 2.0f);   // a charger's push and stun
    engine->RunFor(0.6);
    Die();                                                                // hurt while stunned
    engine->RunFrame();
    ASSERT_TRUE(Shown(Find<RevivalSelection>()));
    ASSERT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/GoldOffer/btGold"));
    ASSERT_TRUE(player.IsReviving());

    // The get-up ends 3.5 s after the push; the gold revival protects from 2.5 s to 7.5 s after
    // the press.
    engine->RunFor(PlayerCharacter::kRevivalAnimationSeconds + 0.05);
    EXPECT_DOUBLE_EQ(ExposedDuring(4.8), 0.0) << "the get-up took only its own hold away";
    ASSERT_TRUE(RunUntil([&] { return !player.isInvincible; }, 0.5)) << "the revival's five seconds end";
    EXPECT_FALSE(player.IsKnockedBack());
}

}  // namespace
}  // namespace game::testing
