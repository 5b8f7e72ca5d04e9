/*
 * Drives the player's active skills from the call to the end callback: cool-down selection, the
 * support helicopter and the swap into the mech. Skill levels are set on the player first, then
 * the skill is triggered with a counter as its callback, and simulated time is run to points just
 * before or after the expected end. Timings are counted from the triggering call, so an added run
 * in the middle of a test shifts the checks after it.
 */
#include "PlayerTestRig.h"

#include "combat/player/AlternativeCharacter.h"
#include "combat/skill/HeavyGunner.h"
#include "combat/skill/SupportingFire.h"

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

// These two select the skill level in SetAbilityLevelUp, ahead of the slot index and the level
// itself.
constexpr int kSkill = 4;
constexpr int kPublic = 0;

struct ActiveSkillTest : PlayerFixture {
    platform::LogCapture quiet;
};

TEST_F(ActiveSkillTest, CoolDownIsTheSelectedSkillsCoolTime) {
    struct Case { std::vector<std::string> selected; float coolDown; const char* why; };
    const Case cases[] = {
        {{"OVP"}, 60.0f, "supporting fire"},
        {{"nOC"}, 90.0f, "heavy armour"},
        {{"nOC", "OVP"}, 90.0f, "the first selected one"},
        {{"???"}, PlayerCharacter::kFallbackSkillCoolTime, "an unknown skill recharges in the fallback time, never at once"},
        {{}, 0.0f, "no skill, nothing to recharge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // One player serves all the cases, so the old value is cleared; otherwise the second 90
        // second case would pass on what the first had left behind.
        player->skill1RefreshTime = 0.0f;
        GameDataMgr::playerData.selectSkills = c.selected;
        player->SetAbility(*TableMgr::GetCharacterInfo("Spu"));
        EXPECT_FLOAT_EQ(player->skill1RefreshTime, c.coolDown);
    }
}

TEST_F(ActiveSkillTest, SupportingFireIsCalledInAtThePlayersSkillLevel) {
    player->GetTransform().SetPosition({5.0f, 0.0f, -3.0f});
    player->SetAbilityLevelUp(kSkill, kPublic, 0, 1);
    int ended = 0;
    player->Skill1([&ended] { ++ended; });
    const std::vector<SupportingFire*> called = engine.ActiveScene().FindObjectsOfType<SupportingFire>();
    ASSERT_EQ(called.size(), 1u);
    // The handle is taken while the helicopter still exists, since the raw pointer in the list
    // would dangle after the flight; the handle turns false instead.
    const platform::Ref<SupportingFire> helicopter(called.front());
    const platform::Vector3 start = helicopter->GetTransform().Position();
    // Subtracting the player's x of 5 and z of -3 leaves the horizontal offset, so the flying
    // height does not count. The position was read before a frame ran, while the helicopter was
    // still at its starting point.
    EXPECT_NEAR(std::hypot(start.x - 5.0f, start.z + 3.0f), 20.0f, 1e-3f);
    engine.RunFrame();
    EXPECT_EQ(helicopter->level, 1);
    EXPECT_EQ(helicopter->damage, 45);
    // The support time defaults to 10 s and leaving takes 5 s, so the extra 0.2 s puts the check
    // just past the end.
    engine.RunFor(15.2);
    EXPECT_EQ(ended, 1) << "the player's callback reports the end";
    EXPECT_FALSE(helicopter);
}

struct ArmourCase { int level; float seconds; };

class HeavyArmourTest : public ActiveSkillTest, public ::testing::WithParamInterface<ArmourCase> {};

TEST_P(HeavyArmourTest, SwapsInTheMechForFifteenSecondsPlusFivePerLevel) {
    const ArmourCase c = GetParam();
    player->SetAbilityLevelUp(kSkill, kPublic, 0, c.level);
    int ended = 0;
    player->Skill2([&ended] { ++ended; });
    MechSwap& swap = MechSwap::Instance();
    EXPECT_EQ(swap.state(), MechSwap::State::SwappingIn);
    engine.RunFor(1.0);
    ASSERT_EQ(swap.state(), MechSwap::State::InMech);
    ASSERT_NE(swap.alternativeCharacter(), nullptr);
    EXPECT_NE(swap.alternativeCharacter()->GetComponent<HeavyGunner>(), nullptr) << "the mech's template";
    EXPECT_TRUE(player->IsMinigunSkillRunning());
    // One second has already run, so this stops 0.2 s before the end: 14.8 s at level 0. The 0.4 s
    // step below then crosses it to 15.2 s, which pins the end to within 0.2 s on either side.
    engine.RunFor(c.seconds - 1.2);
    EXPECT_EQ(swap.state(), MechSwap::State::InMech);
    EXPECT_EQ(ended, 0);
    engine.RunFor(0.4);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsMinigunSkillRunning());
    // The callback comes before the swap back is complete, so the player's state is checked only
    // after this further half second.
    engine.RunFor(0.5);
    EXPECT_EQ(swap.state(), MechSwap::State::Player);
    EXPECT_EQ(swap.alternativeCharacter(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, HeavyArmourTest, ::testing::Values(
    ArmourCase{0, 15.0f}, ArmourCase{1, 20.0f}, ArmourCase{3, 30.0f}));

}  // namespace
}  // namespace game
