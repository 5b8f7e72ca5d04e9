/*
 * Takes the player character through set-up, level-ups, hits, heat, pick-ups, revival and the mech
 * swap on a simulated engine, and checks the numbers that come out. The fixture builds a new scene
 * for each test; the test then mostly calls the player's methods directly and lets simulated time
 * pass with engine.RunFor so that timers and the animator can act. What the player reports
 * outwards is caught by callbacks on the HUD links and by a counting weapon. Waits within a test
 * add up, so changing one shifts the later checks against the time limits they sit close to.
 */
#include "PlayerTestRig.h"

#include "combat/player/AlternativeCharacter.h"
#include "foundation/table/ShopItemInfo.h"
#include "platform/math/Color.h"

#include <vector>

namespace game {
namespace {

using platform::Vector3;

// The first three are owner codes, passed as the type of an ability; the slots further down are
// indexes that go with kCharacter.
constexpr int kCharacter = 2;
constexpr int kWeapon = 1;
constexpr int kSkill = 4;
constexpr int kPublic = 0;
constexpr int kDefenceSlot = 0;
constexpr int kHealthSlot = 1;
constexpr int kRecoverySlot = 2;
constexpr int kMoveSpeedSlot = 3;

// Records what the player shows on the HUD.
struct HudRecorder {
    // The links are static and capture this, so a copy of the recorder would receive nothing.
    // PlayerRig's destructor clears them before its engine is destroyed.
    HudRecorder() {
        PlayerRunLinks::showHitFlash = [this] { ++flashes; };
        PlayerRunLinks::showPlayerHit = [this](const Vector3&, int damage) { shownDamage.push_back(damage); };
        PlayerRunLinks::showRecovery = [this](const Vector3&, int value) { shownRecovery.push_back(value); };
        PlayerRunLinks::rescaleHealthBar = [this](int maxHealth) { rescaledTo.push_back(maxHealth); };
    }
    int                 flashes = 0;
    std::vector<int>    shownDamage;
    // Holds the value offered by a recovery step, which can be more than the health actually
    // gained.
    std::vector<int>    shownRecovery;
    std::vector<int>    rescaledTo;
};

// The base is constructed before hud, and the rig's constructor clears the links, so the recorder
// has to be a member here to survive set-up. It also means that nothing shown during set-up is
// recorded: every test starts with empty lists.
struct CharacterTest : PlayerFixture {
    HudRecorder hud;

    // The damage is the amount before defence. It equals the health lost only while the defence
    // slot is at level 0, as in the tests that never raise it.
    void Hurt(int damage, bool isAnim = true) { player->Hit(damage, HitType::Normal, false, isAnim); }
    const ShopItemInfo& Drop(const char* id) const { return *TableMgr::GetItemInfo(EItemType::Drop, id); }
    platform::Color BodyColor() const {
        return parts->skinnedRenderers.front()->GetMaterial().GetColor("_Color");
    }
    // Red and blue must match exactly, while green may lie anywhere between 0.8 and 0.9.
    static bool IsGold(const platform::Color& color) {
        return color.r == 1.0f && color.b == 0.0f && color.g > 0.8f && color.g < 0.9f;
    }
};

TEST_F(CharacterTest, SetUpTakesTheCharacterAndWeaponNumbers) {
    EXPECT_EQ(player->MaxHealth, 300);
    EXPECT_EQ(player->health, 300);
    EXPECT_FLOAT_EQ(controller->moveSpeed, 5.0f) << "speed 1 x the template's controller offset 5";
    EXPECT_FLOAT_EQ(player->moveSpeed, 5.0f) << "published as the world speed";
    EXPECT_FLOAT_EQ(player->overheatValue, 10.0f);
    EXPECT_FLOAT_EQ(player->overheatIncreaseValue, 1.0f) << "the overheat slot's value at level 1";
    EXPECT_FLOAT_EQ(player->overheatCool, 30.0f);
    EXPECT_FLOAT_EQ(player->playerAnimator->attackSpeed, 1.0f);
    EXPECT_TRUE(controller->Enabled());
    EXPECT_FLOAT_EQ(player->skill1RefreshTime, 0.0f) << "no selected skill leaves it";
    // The selection has to be in place before SetAbility, which is where the refresh time is
    // picked up: 0 from the rig's own call, 90 after this one.
    GameDataMgr::playerData.selectSkills = {"nOC"};
    player->SetAbility(*TableMgr::GetCharacterInfo("Spu"));
    EXPECT_FLOAT_EQ(player->skill1RefreshTime, 90.0f);
}

// Applies one level-up per row, then checks the combined effect after the loop, so the rows must
// touch different numbers. The level passed is the new level itself, which GetAbilityLevel must
// give back.
TEST_F(CharacterTest, LevelUpsGoToTheOwnerTheCodeNames) {
    struct Case { int type; int index; int level; const char* what; };
    const Case cases[] = {
        {kWeapon, 1, 2, "weapon damage level 2"},
        {kWeapon, 5, 1, "attack speed level 1"},
        {kWeapon, 6, 1, "cooling level 1"},
        {kCharacter, kHealthSlot, 2, "health level 2"},
        {kCharacter, kMoveSpeedSlot, 2, "move speed level 2"},
        {kSkill, 0, 3, "skill level 3"},
        {3, 0, 4, "a pet code: not the player's"},
    };
    for (const Case& c : cases) {
        player->SetAbilityLevelUp(c.type, kPublic, c.index, c.level);
        // A code the player does not own must leave no trace, so level 4 for type 3 reads back as
        // 0.
        EXPECT_EQ(player->GetAbilityLevel(c.type, kPublic, c.index), c.type == 3 ? 0 : c.level) << c.what;
    }
    EXPECT_FLOAT_EQ(player->overheatValue, 11.0f) << "damage level-ups add the increase per shot";
    EXPECT_EQ(weapon->damage, 56);
    EXPECT_FLOAT_EQ(player->playerAnimator->attackSpeed, 1.1f);
    EXPECT_FLOAT_EQ(player->overheatCool, 35.0f);
    EXPECT_EQ(player->MaxHealth, 420);
    // Current health rises with the maximum, from 300 to 420, rather than staying at 300 of 420.
    EXPECT_EQ(player->health, 420);
    // Exactly one entry: the health level-up rescales the bar once and the other rows do not.
    EXPECT_EQ(hud.rescaledTo, std::vector<int>{420});
    // The speed factor goes from 1 to 1.1 and is again multiplied by the controller offset: 1.1 x
    // 5 = 5.5.
    EXPECT_FLOAT_EQ(controller->moveSpeed, 5.5f);
    EXPECT_EQ(player->skillLevel, 3);
}

// Defence comes off every hit; a blocked hit still flashes and shows 0.
TEST_F(CharacterTest, DamageAgainstDefence) {
    // The rows show 2 points of defence per level, and the loss is the damage minus defence with a
    // floor of 0: 25 - 10 = 15, but 3 - 4 gives 0.
    struct Case { int defenceLevel; int damage; int loss; };
    const Case cases[] = {
        {0, 10, 10},   // defence 0
        {2, 10, 6},    // defence 4
        {5, 25, 15},   // defence 10
        {5, 10, 0},    // equal to the defence: blocked
        {2, 3, 0},     // below it: blocked, never healed
    };
    for (const Case& c : cases) {
        player->SetAbilityLevelUp(kCharacter, kPublic, kDefenceSlot, c.defenceLevel);
        // Refilled after the level-up so that the loss below is measured from the maximum,
        // whatever the row before took off.
        player->SetHealth(player->MaxHealth);
        hud.shownDamage.clear();
        const int flashesBefore = hud.flashes;
        // Reset so that the flash of an earlier row cannot satisfy the check. No frame runs before
        // hitValue is read, so it must be exactly 1 as the hit leaves it.
        parts->hitValue = 0.0f;
        Hurt(c.damage);
        EXPECT_EQ(player->health, player->MaxHealth - c.loss) << c.damage << " against level " << c.defenceLevel;
        EXPECT_EQ(hud.shownDamage, std::vector<int>{c.loss});
        EXPECT_EQ(hud.flashes, flashesBefore + 1);
        EXPECT_FLOAT_EQ(parts->hitValue, 1.0f) << "the body flashes";
    }
}

// The first row is the only one that reacts; each other row changes a single condition from it, so
// a failure points at the condition that was not honoured.
TEST_F(CharacterTest, HitReactionOnlyWhenNotFiringLockedOrSilenced) {
    struct Case { bool firing; bool stunned; bool uncontrollable; bool isAnim; bool reacts; };
    const Case cases[] = {
        {false, false, false, true, true},
        {true, false, false, true, false},
        {false, true, false, true, false},
        {false, false, true, true, false},
        {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        engine.RunFor(0.6);  // past the reaction's gate and back to Idle
        hub->isPause = true;  // keeps the hub from rewriting isAttack
        hub->isAttack = c.firing;
        player->SetCurrentDebuffs(c.stunned ? Debuff::Stun : Debuff::None);
        player->isUncontroll.Set(HeldFlag::Reason::Knockback, c.uncontrollable);
        player->SetHealth(player->MaxHealth);
        Hurt(20, c.isAnim);
        // The animator needs a frame to act on the hit before its state is read.
        engine.RunFrame();
        // After one frame the reaction may still be blending in, so it counts both as the current
        // state and as the next one.
        EXPECT_EQ(StateMachine().GetCurrentAnimatorStateInfo(0).IsName("Hit") ||
                      StateMachine().GetNextAnimatorStateInfo(0).IsName("Hit"),
                  c.reacts)
            << "firing " << c.firing << " stunned " << c.stunned << " uncontrollable " << c.uncontrollable;
        // Lifts the locks before the wait at the top of the next row, so that the player returns
        // to normal first.
        player->isUncontroll.Clear();
        player->SetCurrentDebuffs(Debuff::None);
    }
}

// The two hits straddle the limit: 299 leaves 1 health and no death, and 1 more brings it to
// exactly 0.
TEST_F(CharacterTest, DeathComesOnceAndStopsTheWeapon) {
    int deaths = 0;
    player->DeadCallback = [&deaths](Character&) { ++deaths; };
    Hurt(299);
    EXPECT_FALSE(player->isDead);
    Hurt(1);
    EXPECT_TRUE(player->isDead);
    EXPECT_EQ(player->health, 0);
    EXPECT_EQ(deaths, 1);
    // At least one stop is required; the exact number is left open.
    EXPECT_GE(weapon->stops, 1);
    Hurt(50);
    EXPECT_EQ(deaths, 1) << "later hits are ignored";
    engine.RunFor(0.2);
    EXPECT_TRUE(StateMachine().GetCurrentAnimatorStateInfo(0).IsName("Dead"));
}

// A shot that reaches 100 locks firing for 3 s with no cooling; then the heat cools again.
TEST_F(CharacterTest, OverheatTimeline) {
    // Set just below the limit, so the next shot's 10 would give 105 and has to be clamped to 100.
    // The shot that overheats is still fired.
    player->SetOverheat(95.0f);
    player->AttackEvent(true, 0);
    EXPECT_EQ(weapon->attacks, 1);
    EXPECT_FLOAT_EQ(player->Overheat(), 100.0f) << "clamped";
    EXPECT_FALSE(player->isAttackPossibility);
    // runFor is added to the time already run, so the steps are read at 2.9, 3.1 and 4.1 s. At 3.1
    // s cooling has run for 0.1 s: 100 - 0.1 x 30 = 97.
    struct Step { double runFor; bool allowed; float heat; };
    const Step steps[] = {
        {2.9, false, 100.0f},   // locked: no cooling
        {0.2, true, 97.0f},     // free again, cooling 30 a second from 3 s on
        {1.0, true, 67.0f},
    };
    for (const Step& step : steps) {
        engine.RunFor(step.runFor);
        EXPECT_EQ(player->isAttackPossibility, step.allowed);
        // Cooling takes 0.5 a frame at 60 frames a second, so the tolerance of 1 allows two frames
        // of slack.
        EXPECT_NEAR(player->Overheat(), step.heat, 1.0f);
    }
}

// Reaching 100 through SetOverheat starts the same lock as a shot does. The 0.5 s run stays well
// inside its 3 s, so the aim has time to turn the body but never to fire.
TEST_F(CharacterTest, OverheatedControllerTurnsButDoesNotFire) {
    player->SetOverheat(100.0f);
    Aim({1.0f, 0.0f});
    engine.RunFor(0.5);
    EXPECT_LT(YawGap(BodyYaw(), 90.0f), 1.0f);
    EXPECT_FALSE(hub->isAttack);
    EXPECT_EQ(weapon->attacks, 0);
}

// One lock at a time: an ammo drop ends it, and a lock begun after that is not cut short when
// the first one's 3 s run out.
TEST_F(CharacterTest, AmmoDropEndsTheLockAndNoOlderLockReopensFiring) {
    const platform::LogCapture quiet;  // the pick-up effect is the effects' own template
    player->SetOverheat(100.0f);
    ASSERT_FALSE(player->isAttackPossibility);
    engine.RunFor(1.0);
    player->ItemAcquisition(Drop("drop004"));   // 30 % off
    EXPECT_TRUE(player->isAttackPossibility);
    // Read before any frame runs, so no cooling is mixed in: 100 - 30 = 70.
    EXPECT_NEAR(player->Overheat(), 70.0f, 1e-3f);
    engine.RunFor(0.5);
    player->SetOverheat(100.0f);                // locks again at 1.5 s, until 4.5 s
    // A timer left over from the first lock would reopen firing at 3.0 s, which the check at 3.2 s
    // would catch.
    engine.RunFor(1.7);                         // 3.2 s: the first lock's end has passed
    EXPECT_FALSE(player->isAttackPossibility);
    engine.RunFor(1.4);                         // 4.6 s
    EXPECT_TRUE(player->isAttackPossibility);
}

// For this weapon type overheatValue is a rate per second instead of an amount per shot, applied
// from AttackEvent(true) until AttackEvent(false).
TEST_F(CharacterTest, StreamWeaponHeatsPerSecondWhileFiring) {
    parts->weaponType = PlayerParts::WeaponType::Squirt;
    // Without cooling, the heat read is the heating alone, and it must stay put once firing ends.
    player->overheatCool = 0.0f;
    player->AttackEvent(true, 0);
    EXPECT_TRUE(player->isAttackPush);
    engine.RunFor(1.0);
    EXPECT_NEAR(player->Overheat(), 10.0f, 0.5f) << "10 a second";
    player->AttackEvent(false, 0);
    EXPECT_FALSE(player->isAttackPush);
    EXPECT_EQ(weapon->stops, 1);
    engine.RunFor(1.0);
    EXPECT_NEAR(player->Overheat(), 10.0f, 0.5f);
}

// Regeneration gives recovery every 5 s up to the maximum, never past it, and stops at death.
TEST_F(CharacterTest, RegenerationStopsAtTheMaximumAndAtDeath) {
    // Raising the level starts regeneration, which ends again when there is nothing to restore; a
    // later hit has to restart it.
    player->SetAbilityLevelUp(kCharacter, kPublic, kRecoverySlot, 1);   // 5 per step
    EXPECT_EQ(player->recovery, 5);
    EXPECT_FALSE(player->isRecovery) << "at full health it ends at once";
    Hurt(3);
    EXPECT_TRUE(player->isRecovery);
    engine.RunFor(5.1);
    EXPECT_EQ(player->health, 300) << "297 + 5 stops at the maximum";
    // The full step of 5 is shown although only 3 points were missing.
    EXPECT_EQ(hud.shownRecovery, std::vector<int>{5});
    EXPECT_FALSE(player->isRecovery);
    Hurt(20);
    // The 5 s count from the hit that restarted regeneration, so 5.1 s hold exactly one step: 280
    // + 5 = 285.
    engine.RunFor(5.1);
    EXPECT_EQ(player->health, 285);
    Hurt(1000);
    ASSERT_TRUE(player->isDead);
    // Long enough for two more steps, had regeneration outlived the player.
    engine.RunFor(10.5);
    EXPECT_EQ(player->health, 0);
    EXPECT_FALSE(player->isRecovery);
}

// Each row sets health and heat, takes one drop and checks all the results, so a drop that touches
// something it should leave alone also fails. Scores are whole numbers: 30 / 4 gives 7.
TEST_F(CharacterTest, PickUps) {
    struct Case { const char* id; int health; float heat; int expectHealth; float expectHeat; int gold; int score; };
    const Case cases[] = {
        {"drop001", 200, 0.0f, 260, 0.0f, 0, 4},        // 20 % of 300; score 20 / 5
        {"drop003", 300, 0.0f, 300, 0.0f, 0, 20},       // full already: health stays, score still counts
        {"drop004", 300, 80.0f, 300, 50.0f, 0, 7},      // 30 % heat off; 30 / 4
        {"drop006", 300, 100.0f, 300, 0.0f, 0, 25},
        {"drop008", 300, 0.0f, 300, 0.0f, 50, 50},
    };
    for (const Case& c : cases) {
        player->overheatCool = 0.0f;
        player->SetHealth(c.health);
        // The row with 100 also locks firing here, and its drop must lift that lock along with the
        // heat.
        player->SetOverheat(c.heat);
        // Gold and score live in static game data and add up, so they are zeroed for each row.
        GameDataMgr::ingameData.playerInfo.gold = 0;
        GameDataMgr::ingameData.playerInfo.score = 0;
        {
            const platform::LogCapture quiet;  // the effect templates are the effects' own
            player->ItemAcquisition(Drop(c.id));
        }
        EXPECT_EQ(player->health, c.expectHealth) << c.id;
        EXPECT_NEAR(player->Overheat(), c.expectHeat, 1e-3f) << c.id;
        EXPECT_TRUE(player->isAttackPossibility) << c.id;
        EXPECT_EQ(GameDataMgr::ingameData.playerInfo.gold, c.gold) << c.id;
        EXPECT_EQ(GameDataMgr::ingameData.playerInfo.score, c.score) << c.id;
    }
    // Built by hand because its id is meant to match no known drop. It carries a value of 50 so
    // that applying it by mistake would show; the score keeps the 50 of the last row.
    const ShopItemInfo unknown{"drop999", "None", {50.0f}};
    player->SetHealth(100);
    player->ItemAcquisition(unknown);
    EXPECT_EQ(player->health, 100);
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.score, 50) << "unchanged";
}

// The three revivals: health full at once, 2.5 s of revival animation while still dead, then
// invincibility: 5 s in the player's body for gold; for crystals and video the mech first (20 s
// and 10 s), then 10 s in the player's body.
struct RevivalCase {
    int                 type;
    // 0 means no mech and selects the shorter branch of the timeline.
    float               mechSeconds;
    // The expected record flag, which is not the same as using the mech: video enters the mech too
    // but leaves it false.
    bool                miniGunState;
    // The sum written to the record at the start, mech time plus time in the player's body: 20 +
    // 10 = 30 for crystals. The transitions are not included.
    float               totalInvincible;
};

class RevivalTest : public CharacterTest, public ::testing::WithParamInterface<RevivalCase> {};

// Samples the state shortly before and after each expected change. Both branches meet again at the
// end, where every trace of the revival must be gone.
TEST_P(RevivalTest, Timeline) {
    const RevivalCase& c = GetParam();
    const platform::LogCapture quiet;   // effect templates are the effects' own
    Hurt(1000);
    ASSERT_TRUE(player->isDead);
    player->RevivalProcess(c.type);
    // A reference, so the checks at the end see the record as it is then, not as it was at the
    // start.
    const IngamePlayerInfo& record = GameDataMgr::ingameData.playerInfo;
    EXPECT_EQ(player->health, player->MaxHealth);
    EXPECT_EQ(record.isRevivalMiniGunState, c.miniGunState);
    EXPECT_FLOAT_EQ(record.revaivalTime, c.totalInvincible);
    engine.RunFor(2.4);
    EXPECT_TRUE(player->isDead) << "the revival animation";
    Hurt(50);
    EXPECT_EQ(player->health, player->MaxHealth) << "hits are still ignored";
    const MechSwap& swap = MechSwap::Instance();
    if (c.mechSeconds == 0.0f) {
        engine.RunFor(0.2);
        EXPECT_FALSE(player->isDead);
        EXPECT_TRUE(player->isInvincible);
        EXPECT_TRUE(IsGold(BodyColor()));
        // Invincibility runs from 2.5 s to 7.5 s, so this check and the next one lie 0.1 s on
        // either side of its end.
        engine.RunFor(4.8);       // 7.4 s
        EXPECT_TRUE(player->isInvincible);
        EXPECT_EQ(MechCount(), 0);
        engine.RunFor(0.2);       // 7.6 s
    } else {
        engine.RunFor(1.1);       // 3.5 s: the swap's 0.8 s transition is over
        AlternativeCharacter* mech = swap.alternativeCharacter();
        ASSERT_NE(mech, nullptr);
        EXPECT_TRUE(mech->isInvincible);
        EXPECT_TRUE(player->isInvincible);
        EXPECT_FALSE(player->isDead);
        EXPECT_EQ(hub->playerCharacter.Get(), mech) << "the sticks drive the mech";
        // The mech's time starts once the transition ends at 3.3 s. For 20 s it lasts until 23.3
        // s, and this wait stops at 23.1 s.
        engine.RunFor(c.mechSeconds - 0.4);
        EXPECT_NE(swap.alternativeCharacter(), nullptr) << "still in the mech";
        engine.RunFor(0.9);       // past the 0.36 s return
        EXPECT_EQ(swap.alternativeCharacter(), nullptr);
        EXPECT_EQ(hub->playerCharacter.Get(), player);
        EXPECT_TRUE(player->isInvincible);
        engine.RunFor(9.0);       // the player's 10 s began with the return, 0.7 s ago
        EXPECT_TRUE(player->isInvincible) << "10 s in the player's body";
        // For crystals this is 33.5 s, just past the end at 23.3 + 10 = 33.3 s.
        engine.RunFor(0.5);
    }
    EXPECT_FALSE(player->isInvincible);
    EXPECT_FALSE(IsGold(BodyColor()));
    EXPECT_FLOAT_EQ(record.revaivalTime, 0.0f);
    EXPECT_TRUE(player->isAttackPossibility);
    EXPECT_EQ(MechCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Types, RevivalTest, ::testing::Values(
    RevivalCase{0, 0.0f, false, 5.0f},      // gold
    RevivalCase{1, 20.0f, true, 30.0f},     // crystals
    RevivalCase{2, 10.0f, false, 20.0f}));  // rewarded video

// Level 2 gives 15 + 2 x 5 = 25 s, counted from the call and so including the transition, unlike
// the mech time of a revival.
TEST_F(CharacterTest, HeavyArmourLastsFifteenSecondsPlusFivePerLevelAndASecondIsRefused) {
    const platform::LogCapture quiet;
    player->SetAbilityLevelUp(kSkill, kPublic, 0, 2);
    int ended = 0;
    player->Skill2([&ended] { ++ended; });
    EXPECT_TRUE(player->isInvincible);
    // The refused calls add 100, so the final count of 1 proves that neither callback was kept or
    // run.
    player->Skill2([&ended] { ended += 100; });   // during the 0.8 s transition
    engine.RunFor(1.0);
    EXPECT_EQ(MechCount(), 1) << "one mech only";
    player->Skill2([&ended] { ended += 100; });   // while in the mech
    EXPECT_EQ(MechCount(), 1);
    engine.RunFor(23.8);                          // 24.8 s
    EXPECT_EQ(ended, 0);
    EXPECT_NE(MechSwap::Instance().alternativeCharacter(), nullptr);
    EXPECT_TRUE(player->isInvincible) << "the skill holds it on the parked body";
    engine.RunFor(0.3);                           // 25.1 s: ended; the return takes 0.36 s
    EXPECT_EQ(ended, 1) << "the first callback, once";
    EXPECT_TRUE(player->isInvincible) << "the return's own wait";
    engine.RunFor(0.5);
    EXPECT_FALSE(player->isInvincible) << "nobody holds it once back";
    EXPECT_EQ(MechCount(), 0);
    EXPECT_EQ(hub->playerCharacter.Get(), player);
}

// Passing false makes each swap take effect within the call, so the mech can be examined without
// running the transition.
TEST_F(CharacterTest, MechTakesNoHitsAndCarriesTheMinigun) {
    const platform::LogCapture quiet;
    std::vector<const Character*> bodies;
    // The hook is static and refers to a local vector; the rig's destructor resets it before the
    // engine is torn down.
    MechSwap::bodyChanged = [&bodies](Character& body) { bodies.push_back(&body); };
    ASSERT_TRUE(MechSwap::Instance().ChangeMinigun(*player, false));
    AlternativeCharacter* mech = MechSwap::Instance().alternativeCharacter();
    ASSERT_NE(mech, nullptr);
    EXPECT_EQ(mech->targetPlayerCharacter.Get(), player);
    ASSERT_NE(mech->playerParts->WeaponRight.Get(), nullptr);
    EXPECT_EQ(mech->playerParts->WeaponRight->damage, AlternativeCharacter::kMinigunDamage);
    // The player's body is moved out of the way, not destroyed, and is the one to return to.
    EXPECT_EQ(player->GetTransform().Position(), MechSwap::kParking);
    engine.RunFrame();
    EXPECT_TRUE(mech->isInvincible);
    // With the flag cleared, the hit below can only be ignored by the mech itself.
    mech->isInvincible.Clear();
    const int before = mech->health;
    mech->Hit(50, HitType::Normal, false, true);
    EXPECT_EQ(mech->health, before);
    EXPECT_FALSE(MechSwap::Instance().ChangeMinigun(*player, false)) << "already in the mech";
    EXPECT_TRUE(MechSwap::Instance().ChangeReturn(false));
    EXPECT_FALSE(MechSwap::Instance().ChangeReturn(false)) << "outside the mech";
    // Refused swaps must not announce a body, so two entries remain from four requests.
    EXPECT_EQ(bodies, (std::vector<const Character*>{mech, player}));
}

// One swap at a time, whoever asks.
TEST_F(CharacterTest, SwapRefusesEveryRequestWhileOneRuns) {
    const platform::LogCapture quiet;
    MechSwap& swap = MechSwap::Instance();
    // after is the wait before the request, added to what has run already. The swap-in at 0 s is
    // over by 1.0 s, and the return begun then is over by the last request at 1.5 s.
    struct Step { double after; bool into; bool accepted; MechSwap::State state; const char* why; };
    const Step steps[] = {
        {0.0, true, true, MechSwap::State::SwappingIn, "the swap starts its 0.8 s transition"},
        {0.1, true, false, MechSwap::State::SwappingIn, "a second swap-in during it"},
        {0.1, false, false, MechSwap::State::SwappingIn, "a return during it"},
        {0.8, true, false, MechSwap::State::InMech, "a swap-in while in the mech"},
        {0.0, false, true, MechSwap::State::SwappingOut, "the return starts its 0.36 s transition"},
        {0.1, false, false, MechSwap::State::SwappingOut, "a second return during it"},
        {0.1, true, false, MechSwap::State::SwappingOut, "a swap-in during it"},
        {0.3, false, false, MechSwap::State::Player, "a return outside the mech"},
    };
    for (const Step& step : steps) {
        engine.RunFor(step.after);
        const bool accepted = step.into ? swap.ChangeMinigun(*player, true) : swap.ChangeReturn(true);
        EXPECT_EQ(accepted, step.accepted) << step.why;
        // Read straight after the request, so an accepted one must change the state at once and a
        // refused one must leave it alone.
        EXPECT_EQ(swap.state(), step.state) << step.why;
        EXPECT_LE(MechCount(), 1) << step.why;
    }
}

}  // namespace
}  // namespace game
