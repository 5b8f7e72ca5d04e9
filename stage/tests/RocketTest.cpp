// The rocket launcher against the real wave director's list: the explosion finds its enemies
// through the director's area query, which the director serves to the combat layer.
#include "combat/tests/WeaponTestRig.h"

#include "combat/weapon/RPG.h"
#include "stage/EnemyMgr.h"
#include "stage/NpcCharacter.h"

#include <set>

namespace game {
namespace {

using platform::Vector3;
using TestEnemy = RecordingBody<NpcCharacter>;

// Enemies here are recording bodies that keep a list of the hits they take, so a test can count
// and compare them.
struct RocketTest : WeaponFixture {
    TestEnemy& Spawn(const char* name, const Vector3& position) {
        TestEnemy& enemy = AddDummy<TestEnemy>(name, position, "Enemy", 1000);
        // Entered into the director's list by hand, since no wave spawns them. The explosion looks
        // for its targets there.
        EnemyMgr::enemyList.emplace_back(enemy);
        return enemy;
    }
};

TEST_F(RocketTest, ARocketStrikingOneOfFourEnemiesRollsForEachOfThemOnce) {
    // Called for its effect alone: the director has to exist to answer the area query.
    EnemyMgr::Instance();
    RPG& launcher = Equip<RPG>("Weapon_RPG", "rp9");
    // No critical hits, so launcher.damage stays the upper bound, and no spread, so the rocket
    // flies straight along z.
    launcher.criProbability = 0.0f;
    launcher.coneAngle = 0.0f;
    // Distances from the struck enemy: left and right are about 1.8 away and behind is 3.5, all
    // within the radius of 4.
    TestEnemy& struck = Spawn("Struck", {0.0f, 0.0f, 8.0f});
    TestEnemy& left = Spawn("Left", {-1.5f, 0.0f, 9.0f});
    TestEnemy& right = Spawn("Right", {1.5f, 0.0f, 9.0f});
    TestEnemy& behind = Spawn("Behind", {0.0f, 0.0f, 11.5f});
    TestEnemy& far = Spawn("Far", {0.0f, 0.0f, 12.5f});  // 4.5 from the struck one's centre
    engine.RunFrame();

    launcher.Attack();
    EXPECT_FALSE(launcher.objRocket->ActiveSelf()) << "the rocket leaves the launcher";
    engine.RunFor(2.0);

    std::set<int> rolls;
    for (TestEnemy* enemy : {&struck, &left, &right, &behind}) {
        ASSERT_EQ(enemy->received.size(), 1u) << enemy->Name() << ": one explosion, one hit each";
        const int rolled = enemy->received[0].damage;
        EXPECT_GE(rolled, static_cast<int>(launcher.accuracy * launcher.damage + 0.5f));
        EXPECT_LE(rolled, launcher.damage);
        rolls.insert(rolled);
    }
    // The set merges equal values, so more than one entry means the damage was not rolled once and
    // shared by all four.
    EXPECT_GT(rolls.size(), 1u) << "separate rolls";
    EXPECT_TRUE(far.received.empty()) << "outside the 4-unit radius";

    launcher.ReloadEnd();
    EXPECT_TRUE(launcher.objRocket->ActiveSelf());
}

}  // namespace
}  // namespace game
