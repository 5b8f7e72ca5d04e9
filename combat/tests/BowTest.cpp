/*
 * Fires the bow at dummies and walls in a simulated scene and checks which arrow leaves, what it
 * strikes and how much damage it deals. The whole part of selectTime is the mode, 0 to 3 for
 * critical, piercing, multi and explosive, so a test picks an arrow either by running the clock or
 * by writing the number before Attack. Arrows are found by name in the scene, and damage is read
 * from what the dummies received after time has run. Tests that loop over cases must remove bows,
 * arrows and dummies themselves, as the scene is shared between cases.
 */
#include "WeaponTestRig.h"

#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/Bow.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/LaserScope.h"
#include "foundation/table/BowDamageInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using platform::Vector3;

// Length of one simulated frame in seconds, used to place checks a few frames before or after a
// deadline.
constexpr float kFrame = 1.0f / WeaponRig::kFrameRate;
constexpr int kDamageSlot = static_cast<int>(Weapon::Ability::GunValue::Damage);

// The shipped table's steps at level 0 and the bow's own base damage.
constexpr int kCriticalAt0 = 60;
// The tests using these steps and the base damage leave the bow at level 0, so a change to the
// shipped table's first elements or to the bow's base damage has to be matched here.
constexpr int kMultiAt0 = 25;
constexpr int kBomberAt0 = 80;
constexpr int kBowDamageAt0 = 60;

class BowTest : public WeaponFixture {
protected:
    void SetUp() override {
        // The stick counts as held by default, so the mode clock runs unless a test releases it.
        aimInput.attacking = true;
        AimInput::Install(aimInput);
    }
    // Runs before the fixture's members are destroyed, so the installed input is withdrawn while
    // it still exists.
    void TearDown() override { AimInput::Uninstall(aimInput); }

    // The bow on the carrier, started, its clock at 0 and its rolls exact.
    Bow& EquipBow() {
        Bow& bow = Equip<Bow>("Weapon_Bow", "bw1");
        // The frame comes before the assignments, so nothing the bow sets up during it can replace
        // them. A critical probability of 0 lets the tests compare damage for equality.
        engine.RunFrame();
        bow.selectTime = 0.0f;
        bow.accuracy = 1.0f;
        bow.criProbability = 0.0f;
        return bow;
    }
    std::vector<SingleHitCollider*> Arrows() {
        std::vector<SingleHitCollider*> arrows;
        for (SingleHitCollider* source : engine.ActiveScene().FindObjectsOfType<SingleHitCollider>()) {
            // Other hit sources of the same type may be in the scene, so only names with the
            // arrows' prefix are collected. The pointers are good only until the arrows end, so
            // callers use them before running more time.
            if (source->GetGameObject().Name().starts_with("Arrow_")) {
                arrows.push_back(source);
            }
        }
        return arrows;
    }
    void ClearArrows() {
        for (SingleHitCollider* arrow : Arrows()) {
            platform::Object::Destroy(&arrow->GetGameObject());
        }
        // The frame lets the destruction finish, so the next case counts only its own arrows.
        engine.RunFrame();
    }
    // Every dummy the test made counts as an enemy of the area query.
    void InstallEnemies(std::vector<TargetDummy*>& enemies, int& pushes) {
        // Both lambdas hold references to the caller's locals, so the caller has to uninstall the
        // feed before those go out of scope. Enemies added to the vector after this call are still
        // found, because the query reads it at the time of the blast.
        EnemyFeed::Install({
            .areaFindEnemys = [&enemies](const Vector3& centre, float radius, std::span<Character* const>) {
                std::vector<Character*> found;
                for (TargetDummy* enemy : enemies) {
                    // The comparison is strict: an enemy exactly at the radius is not found.
                    if (Vector3::Distance(enemy->GetTransform().Position(), centre) < radius) {
                        found.push_back(enemy);
                    }
                }
                return found;
            },
            .setEnemyExplosion = [&pushes](float, const Vector3&, float) { ++pushes; },
            .isEnemy = {},
        });
    }

    FakeAimInput aimInput;
};

// Holding the aim stick: the mode clock runs at 2 a second; the wait point restarts the mode it
// reached, the attack that follows fires that mode, and 0.2 s later the next one runs.
TEST_F(BowTest, AimingFiresTheModeReachedAtTheWaitPointThenMovesOnToTheNext) {
    // At 2 a second, 0.65 s brings the clock to 1.3, which is mode 1, and the wait point sets it
    // back to 1.0. In the last case 0.95 s gives 1.9, reset to 1.0; the attack 0.25 s later comes
    // at 1.5, still mode 1, where a clock left alone would have reached 2.4 and fired the
    // multi-shot.
    struct Case { float waitAt; float attackAfter; int fired; const char* arrow; std::size_t arrows; int next; const char* why; };
    const Case cases[] = {
        {0.1f, 0.1f, 0, "Arrow_Critical", 1, 1, "mode 0, the critical arrow"},
        {0.65f, 0.1f, 1, "Arrow_Pierce", 1, 2, "mode 1, the piercing arrow"},
        {1.2f, 0.1f, 2, "Arrow_Multi", 5, 3, "mode 2, the multi-shot"},
        {1.85f, 0.1f, 3, "Arrow_Explosion", 1, 0, "mode 3, the explosive arrow, wraps to mode 0"},
        {0.95f, 0.25f, 1, "Arrow_Pierce", 1, 2, "a later attack still fires the restarted mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bow& bow = EquipBow();
        platform::GameObject* laser = bow.goLaserScope.Get();
        ASSERT_NE(laser, nullptr);
        EXPECT_FALSE(bow.IsSelectShown()) << "the marker starts hidden";
        EXPECT_FALSE(laser->ActiveSelf());

        engine.RunFor(c.waitAt);
        // The clock moves 2 * kFrame in a frame, so the tolerance allows for one frame more or
        // less.
        EXPECT_NEAR(bow.selectTime, 2.0f * c.waitAt, 2.0f * kFrame + 1e-3f);
        bow.AttackWait();
        // The fraction must be dropped entirely; the comparison is with the mode number itself.
        EXPECT_FLOAT_EQ(bow.selectTime, static_cast<float>(c.fired)) << "back to the start of the mode";
        EXPECT_TRUE(bow.IsSelectShown());
        EXPECT_TRUE(laser->ActiveSelf()) << "the laser sight shows at the wait point";

        engine.RunFor(c.attackAfter);
        bow.Attack();
        EXPECT_FALSE(laser->ActiveSelf()) << "and hides at the shot";
        const std::vector<SingleHitCollider*> arrows = Arrows();
        ASSERT_EQ(arrows.size(), c.arrows);
        for (const SingleHitCollider* arrow : arrows) {
            EXPECT_EQ(arrow->GetGameObject().Name(), c.arrow);
            EXPECT_EQ(arrow->penetrationCount, c.fired == 1 ? Bow::kPierceCount : 1);
            EXPECT_EQ(static_cast<bool>(arrow->onNoneTargetHit), c.fired == 3) << "only the explosive arrow ends in a blast";
        }

        // Together with the three frames below this ends one frame past the delay, so the marker
        // is seen both shortly before and shortly after it should hide.
        engine.RunFor(Bow::kSelectHideDelay - 2 * kFrame);
        EXPECT_TRUE(bow.IsSelectShown()) << "the marker stays up for 0.2 s after the shot";
        engine.RunFor(3 * kFrame);
        EXPECT_FALSE(bow.IsSelectShown());
        EXPECT_EQ(bow.Mode(), c.next);
        // The next mode has to start when the marker hides. Only a frame or so has passed since
        // then, so the fraction is still close to 0; a clock that had kept running through the
        // delay would show a larger one.
        EXPECT_LT(bow.selectTime - std::floor(bow.selectTime), 0.1f) << "the next mode from its beginning";

        ClearArrows();
        // Each case equips a new bow with its clock at 0, so the old one is removed first.
        platform::Object::Destroy(&bow.GetGameObject());
        engine.RunFrame();
    }
}

TEST_F(BowTest, LettingGoWhileTheMarkerShowsFreezesTheModeUntilTheShotIsDone) {
    Bow& bow = EquipBow();
    // 0.7 s brings the clock to 1.4; the wait point takes it back to 1.0, and the 0.1 s after it
    // to about 1.2, which is where it freezes.
    engine.RunFor(0.7);  // mode 1
    bow.AttackWait();
    engine.RunFor(0.1);
    aimInput.attacking = false;
    // The release is noticed on a frame, so isPause can be checked only after one has run.
    engine.RunFrame();
    ASSERT_TRUE(bow.isPause);
    const float frozen = bow.selectTime;
    engine.RunFor(2.0);
    EXPECT_FLOAT_EQ(bow.selectTime, frozen) << "the clock stands while the stick is released";

    bow.Attack();
    // The piercing count shows that mode 1 was fired; the other arrows have a count of 1.
    EXPECT_EQ(Arrows().front()->penetrationCount, Bow::kPierceCount) << "the frozen mode is fired";
    engine.RunFor(Bow::kSelectHideDelay + kFrame);
    // The stick is still released here. The pause ends because the shot is done and the marker
    // hidden, so it takes both a released stick and a visible marker to hold the clock.
    EXPECT_FALSE(bow.isPause);
    EXPECT_EQ(bow.Mode(), 2);
    const float resumed = bow.selectTime;
    engine.RunFor(0.1);
    EXPECT_GT(bow.selectTime, resumed) << "cycling resumes";
    EXPECT_FALSE(bow.isPause) << "a hidden marker does not freeze the clock";
}

TEST_F(BowTest, TheMarkerFollowsTheCarrierAndShowsTheModeClock) {
    Bow& bow = EquipBow();
    ASSERT_TRUE(bow.selectEffect);
    platform::Transform* holder = bow.selectEffect->GetTransform().Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), "SelectEffect");
    // The height is remembered because the marker follows the carrier in x and z only and keeps
    // its own y.
    const float height = holder->Position().y;

    carrier->GetTransform().SetPosition({3.0f, 0.0f, -2.0f});
    engine.RunFor(0.3);
    EXPECT_TRUE(Vector3::Approximately(holder->Position(), {3.0f, height, -2.0f}, 1e-4f));
    // The effect is not left to play by itself; its playback time has to match the mode clock, so
    // the two cannot drift apart.
    EXPECT_NEAR(bow.selectEffect->PlaybackTime(), bow.selectTime, 1e-3f) << "simulated to the clock";

    // Taken before the bow is destroyed, because the holder can no longer be reached through the
    // bow afterwards.
    const platform::Ref<platform::GameObject> marker(&holder->GetGameObject());
    platform::Object::Destroy(&bow.GetGameObject());
    engine.RunFrames(2);
    EXPECT_TRUE(marker) << "the marker lives for the scene, not with the bow";
}

// The critical arrow at the damage slot's level rolls from that level's step; a level past the
// table keeps its last step, never 0.
TEST_F(BowTest, CriticalArrowDamageFollowsTheDamageLevelClampedToTheTable) {
    const BowDamageInfo& table = *TableMgr::GetBowDamageInfo();
    const int top = static_cast<int>(table.criticalBow.size()) - 1;
    struct Case { int level; int expected; const char* why; };
    const Case cases[] = {
        {0, table.criticalBow[0], "level 0"},
        {2, table.criticalBow[2], "level 2 rolls from element 2"},
        {top, table.criticalBow[top], "the table's last level"},
        {top + 1, table.criticalBow[top], "one past the table: the last step"},
        {top + 4, table.criticalBow[top], "far past the table: the last step"},
    };
    // Health is far above the damage of all the cases together, so the same dummy survives to the
    // last one.
    TargetDummy& target = AddDummy("Target", {0.0f, 0.0f, 6.0f}, "Enemy", 100000);
    Bow& bow = EquipBow();
    ASSERT_EQ(table.criticalBow[0], kCriticalAt0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The level is written straight into the slot, so values past the table reach the damage
        // lookup unchanged and it is the lookup that has to clamp them.
        bow.ability->publicAbilityLevel[kDamageSlot] = c.level;
        EXPECT_EQ(bow.GetBowDamage(Bow::BowType::Critical), c.expected);
        target.received.clear();
        // Each shot moves the bow on to the next mode, so the clock is put back to 0 to fire the
        // critical arrow again.
        bow.selectTime = 0.0f;
        bow.Attack();
        engine.RunFor(0.4);
        ASSERT_EQ(target.received.size(), 1u) << "the arrow stops at the first character";
        // The lookup was checked above; this checks that the same number arrives with the arrow, 6
        // units away, well within the 0.4 s.
        EXPECT_EQ(target.received[0].damage, c.expected);
        EXPECT_TRUE(Arrows().empty());
    }
}

TEST_F(BowTest, AnyArrowKindAtAnyLevelDealsMoreThanZero) {
    Bow& bow = EquipBow();
    for (int level = 0; level < 12; ++level) {
        // As the level climbs past the end of a table column, the lookup still has to find a step;
        // a result of 0 there would make an upgraded bow harmless.
        bow.ability->publicAbilityLevel[kDamageSlot] = level;
        for (const Bow::BowType type : {Bow::BowType::Pirece, Bow::BowType::Bomber, Bow::BowType::Multi,
                                        Bow::BowType::Critical}) {
            EXPECT_GT(bow.GetBowDamage(type), 0) << "level " << level << " kind " << static_cast<int>(type);
        }
    }
}

TEST_F(BowTest, TheTableCheckNamesEachArrowKindThatCoversFewerLevelsThanTheBow) {
    BowDamageInfo info;
    // The columns hold 6, 7, 3 and 0 steps. With 3 levels the bomber column just suffices and only
    // the empty one is named; with 6 the critical column just suffices; with 7 only the multi-shot
    // does. A column exactly as long as the level count is therefore not reported.
    info.criticalBow = {1, 2, 3, 4, 5, 6};
    info.multishotBow = {1, 2, 3, 4, 5, 6, 7};
    info.bomberBow = {1, 2, 3};
    info.pierceBow = {};
    struct Case { int levels; std::vector<std::string> named; };
    const Case cases[] = {
        {3, {"pierce"}},
        {6, {"bomber", "pierce"}},
        {7, {"critcal", "bomber", "pierce"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Bow::CheckDamageTable(info, c.levels);
        ASSERT_EQ(lines.size(), c.named.size()) << c.levels << " levels";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The quotes are part of the search, so the name must appear as a whole, in the
            // spelling the check prints. Lines are compared by position, which also fixes their
            // order.
            EXPECT_NE(lines[i].find("\"" + c.named[i] + "\""), std::string::npos) << lines[i];
            EXPECT_NE(lines[i].find(std::to_string(c.levels) + " damage levels"), std::string::npos) << lines[i];
        }
    }
}

TEST_F(BowTest, SettingUpABowWithMoreLevelsThanTheTableSaysSo) {
    platform::LogCapture log;
    Bow& shipped = Equip<Bow>("Weapon_Bow", "bw1");
    engine.RunFrame();
    EXPECT_FALSE(log.Contains("BowDamageTable")) << "the shipped table covers the shipped bow";
    platform::Object::Destroy(&shipped.GetGameObject());
    engine.RunFrame();

    Bow& longer = Equip<Bow>("Weapon_Bow", "bw1");
    // One more value in the damage slot gives the bow one more level. It must be added before the
    // frame below, since the check runs when the bow is set up.
    longer.ability->publicAbilitys[kDamageSlot].push_back(999.0f);
    engine.RunFrame();
    const int levels = static_cast<int>(longer.ability->publicAbilitys[kDamageSlot].size());
    // The expected text says levels - 1 because the critical column has exactly as many steps as
    // the bow had levels before the extra one was added.
    EXPECT_TRUE(log.Contains("\"critcal\" covers " + std::to_string(levels - 1) + " of the bow's " +
                             std::to_string(levels) + " damage levels"));
    EXPECT_TRUE(log.Contains("\"pierce\""));
}

TEST_F(BowTest, APiercingArrowThroughFourEnemiesInARowStrikesTheFirstThree) {
    std::vector<TargetDummy*> line;
    for (const float z : {4.0f, 6.0f, 8.0f, 10.0f}) {
        line.push_back(&AddDummy("Enemy", {0.0f, 0.0f, z}, "Enemy", 100000));
    }
    Bow& bow = EquipBow();
    bow.selectTime = 1.0f;
    std::vector<int> ordinals;
    bow.Attack();
    SingleHitCollider* arrow = Arrows().front();
    // The initialiser copies the arrow's own handler before the assignment replaces it. The
    // wrapper notes the ordinal and passes the hit on, so damage is still dealt; without that call
    // the received lists would stay empty. It is put in place before a frame runs, so no strike is
    // missed.
    arrow->onHit = [&ordinals, deliver = arrow->onHit](HitCollider& source, Character& target, int n) {
        ordinals.push_back(n);
        deliver(source, target, n);
    };
    engine.RunFor(1.0);

    // Ordinals count from 1, and the third ends the arrow, so the enemy at 10 units never sees it.
    EXPECT_EQ(ordinals, (std::vector<int>{1, 2, 3}));
    const int pierce = TableMgr::GetBowDamageInfo()->pierceBow[0];
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(line[i]->received.size(), 1u) << "enemy " << i;
        EXPECT_EQ(line[i]->received[0].damage, pierce);
    }
    EXPECT_TRUE(line[3]->received.empty()) << "the fourth is spared";
    EXPECT_TRUE(Arrows().empty()) << "the arrow ends at its third character";
}

TEST_F(BowTest, MultiShotFansFiveArrowsOverThirtyDegreesEachHittingForTheMultiStep) {
    platform::GameObject& wide = engine.ActiveScene().CreateObject("Wide");
    wide.SetLayer(platform::LayerMask::NameToLayer("Enemy"));
    wide.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    wide.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    // Wide enough for the whole fan: an arrow at 15 degrees is about 1.3 to the side after 5
    // units, and the box reaches 4 on each side.
    wide.AddComponent<platform::BoxCollider>().SetSize({8.0f, 2.0f, 0.5f});
    TargetDummy& target = wide.AddComponent<TargetDummy>();
    target.MaxHealth = target.Health = 100000;
    Bow& bow = EquipBow();
    bow.selectTime = 2.0f;

    bow.Attack();
    std::vector<float> yaws;
    for (const SingleHitCollider* arrow : Arrows()) {
        const float yaw = arrow->GetTransform().EulerAngles().y;
        // Euler angles come back as 0 to 360, so an arrow turned left reads 352.5 rather than
        // -7.5. Values above 180 are brought below zero so that sorting puts the fan in order from
        // left to right.
        yaws.push_back(yaw > 180.0f ? yaw - 360.0f : yaw);
    }
    std::sort(yaws.begin(), yaws.end());
    ASSERT_EQ(yaws.size(), 5u);
    // Five arrows leave four gaps, and 30 / 4 is 7.5 degrees.
    const float expected[] = {-15.0f, -7.5f, 0.0f, 7.5f, 15.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(yaws[i], expected[i], 1e-3f) << "no random spread";
    }
    engine.RunFor(0.5);
    // Each arrow counts as a hit of its own on the same target, so the total is five times the
    // multi step.
    ASSERT_EQ(target.received.size(), 5u);
    for (const TargetDummy::Received& hit : target.received) {
        EXPECT_EQ(hit.damage, kMultiAt0);
    }
}

// The explosive arrow blasts once: on a character every enemy within 4 units rolls from the
// bomber step; on scenery from the bow's own damage.
TEST_F(BowTest, TheExplosiveArrowsDamageComesFromWhereItEnded) {
    // The same blast is set off twice, and only what stopped the arrow differs. With the wall at 6
    // the first dummy stands behind it at 7.5, inside the blast but out of the arrow's reach, so
    // its damage can come from the area query alone.
    struct Case { bool wall; int expected; const char* why; };
    const Case cases[] = {
        {false, kBomberAt0, "struck an enemy: the bomber step"},
        {true, kBowDamageAt0, "struck a wall: the bow's damage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<TargetDummy*> enemies;
        int pushes = 0;
        InstallEnemies(enemies, pushes);
        platform::GameObject* wall = c.wall ? &AddWall("Wall", {0.0f, 0.0f, 6.0f}) : nullptr;
        // In the path only without the wall; the others stand beside the blast.
        enemies.push_back(&AddDummy("Struck", {0.0f, 0.0f, c.wall ? 7.5f : 6.5f}, "Enemy", 100000));
        // Near is about 2 units from the blast and Far about 5, one on each side of the 4 unit
        // radius.
        enemies.push_back(&AddDummy("Near", {2.0f, 0.0f, 6.5f}, "Enemy", 100000));
        enemies.push_back(&AddDummy("Far", {5.0f, 0.0f, 6.5f}, "Enemy", 100000));
        Bow& bow = EquipBow();
        ASSERT_EQ(bow.damage, kBowDamageAt0);
        bow.selectTime = 3.0f;

        bow.Attack();
        engine.RunFor(0.5);
        // setEnemyExplosion adds one to the counter per call, so a blast at both the hit and the
        // arrow's end would show as 2.
        EXPECT_EQ(pushes, 1) << "one blast";
        // A single entry shows that the direct strike adds no damage of its own on top of the
        // blast.
        ASSERT_EQ(enemies[0]->received.size(), 1u) << "the struck enemy takes only its area share";
        EXPECT_EQ(enemies[0]->received[0].damage, c.expected);
        ASSERT_EQ(enemies[1]->received.size(), 1u);
        EXPECT_EQ(enemies[1]->received[0].damage, c.expected);
        EXPECT_TRUE(enemies[2]->received.empty()) << "beyond the blast's 4 units";
        EXPECT_TRUE(Arrows().empty());

        // The feed refers to this case's enemies and pushes, so it is withdrawn before either goes
        // away.
        EnemyFeed::Uninstall();
        for (TargetDummy* enemy : enemies) {
            platform::Object::Destroy(&enemy->GetGameObject());
        }
        if (wall != nullptr) {
            platform::Object::Destroy(wall);
        }
        platform::Object::Destroy(&bow.GetGameObject());
        engine.RunFrame();
    }
}

// The carrier stands at the origin; the line runs 1.1 up, from 1.2 to 10 ahead of it, whatever
// stands in its way.
TEST_F(BowTest, TheLaserSightFollowsTheAimToItsFullRange) {
    // A wallAt of 0 means no wall is built. The expected points do not depend on it, because the
    // line is not shortened by what it meets.
    struct Case { float yaw; float wallAt; const char* why; };
    const Case cases[] = {
        {0.0f, 0.0f, "open ground"},
        {90.0f, 0.0f, "the carrier turned: the line turns with it"},
        {0.0f, 5.0f, "a wall ahead: the line still reaches its range"},
        {0.0f, 0.8f, "a wall nearer than the line's start"},
    };
    Bow& bow = EquipBow();
    // Shows the sight once for all cases; it stays up because no shot is fired here.
    bow.AttackWait();
    engine.RunFrame();
    LaserScope* scope = bow.goLaserScope->GetComponent<LaserScope>();
    ASSERT_NE(scope, nullptr);
    const platform::LineRenderer* line = bow.goLaserScope->GetComponent<platform::LineRenderer>();
    const float height = scope->fSpawnHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform::GameObject* wall = c.wallAt > 0.0f ? &AddWall("Wall", {0.0f, 0.0f, c.wallAt + 0.1f}) : nullptr;
        carrier->GetTransform().SetEulerAngles({0.0f, c.yaw, 0.0f});
        engine.RunFrames(2);
        const Vector3 forward = carrier->GetTransform().Forward();
        const Vector3 origin = Vector3::Up() * height;
        ASSERT_EQ(line->PositionCount(), 2);
        // The end points are built from the scope's own height, start and range and the carrier's
        // current forward, so the turned case needs no separate numbers.
        EXPECT_TRUE(Vector3::Approximately(line->GetPosition(0), origin + forward * scope->fSpawnStartPoint, 1e-3f));
        EXPECT_TRUE(Vector3::Approximately(line->GetPosition(1), origin + forward * scope->fScopeRange, 1e-3f));
        const float width = line->StartWidth();
        EXPECT_LE(width, scope->maxWidth + 1e-5f);
        // The width varies over time, so only its bounds are checked, with a small allowance for
        // rounding.
        EXPECT_GE(width, 0.1f * scope->maxWidth - 1e-5f) << "the pulse never falls below the lowest width";
        if (wall != nullptr) {
            platform::Object::Destroy(wall);
        }
    }
}

TEST_F(BowTest, TheLaserSightWobblesOnOneScheduleThatShowingItAgainDoesNotRestart) {
    Bow& bow = EquipBow();
    bow.AttackWait();
    engine.RunFrame();
    const LaserScope* scope = bow.goLaserScope->GetComponent<LaserScope>();
    for (int shot = 0; shot < 20; ++shot) {
        // Direction and due time are both read before the sight is hidden. If showing it again
        // started a new schedule, aniDir would change ahead of the due time noted here.
        const float aniDir = scope->aniDir;
        const float due = scope->wobbleTime;
        bow.Attack();           // hides the sight
        engine.RunFrame();
        bow.AttackWait();       // shows it again
        engine.RunFrame();
        // Once the due time has passed a step is legitimate, so that round makes no claim about
        // aniDir.
        if (platform::Time::GameTime() < due) {
            EXPECT_EQ(scope->aniDir, aniDir) << "shot " << shot << ": no step before its time";
        }
    }
    const float aniDir = scope->aniDir;
    const float minWidth = scope->minWidth;
    // No shot is fired during this run, so the changes below come from the schedule itself, which
    // shows that twenty rounds of hiding and showing have not stopped it.
    engine.RunFor(3.0);
    EXPECT_NE(scope->aniDir, aniDir) << "it keeps wobbling";
    EXPECT_NE(scope->minWidth, minWidth);
    EXPECT_GE(scope->minWidth, 0.1f);
    EXPECT_LE(scope->minWidth, 1.0f);
}

}  // namespace
}  // namespace game
