/*
 * Fires the guns at dummies that record their hits, and checks damage, timing, spread and
 * piercing. A test equips a gun on the rig's carrier, sets targets out along +z, runs at least one
 * frame, calls Attack and then steps the engine until the shots have landed. Accuracy and critical
 * chance are mostly pinned so that the expected damage is one exact number. Tests with several
 * rows destroy the gun and targets and step the engine between rows, because the next row puts its
 * own in the same places.
 */
#include "WeaponTestRig.h"

#include "combat/hit/RaycastHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/Gun.h"
#include "combat/weapon/GunFlash.h"
#include "combat/weapon/Minigun.h"
#include "combat/weapon/Railgun.h"
#include "combat/weapon/Shotgun.h"
#include "combat/weapon/Sniper.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {

using platform::Vector3;

// One frame of the rig, the error allowed for hits that can only land on a frame.
constexpr float kFrame = 1.0f / WeaponRig::kFrameRate;

class GunTest : public WeaponFixture {
protected:
    // Runs after every test here, also those that never install the aim input, and before the
    // aimInput member is destroyed.
    void TearDown() override { AimInput::Uninstall(aimInput); }

    std::vector<BulletController*> Bullets() {
        return engine.ActiveScene().FindObjectsOfType<BulletController>();
    }
    // A broad dummy that every pellet of a fan meets.
    TargetDummy& AddWideDummy(const Vector3& position) {
        // Centred at z = 6, its face is 5.5 units out. The outer pellets at 15 degrees are then
        // 5.5 * tan(15) = 1.5 units to the side, well within the half width of 4. The large health
        // keeps it alive through any number of shots.
        platform::GameObject& object = engine.ActiveScene().CreateObject("Wide");
        object.SetLayer(platform::LayerMask::NameToLayer("Enemy"));
        object.GetTransform().SetPosition(position);
        object.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<platform::BoxCollider>().SetSize({8.0f, 2.0f, 1.0f});
        TargetDummy& dummy = object.AddComponent<TargetDummy>();
        dummy.MaxHealth = dummy.Health = 100000;
        return dummy;
    }
    // Picks out one shot's hits by their damage, which is how two overlapping shots are told
    // apart. The times stay in order of arrival.
    static std::vector<float> TimesOf(const TargetDummy& dummy, int damage) {
        std::vector<float> times;
        for (const TargetDummy::Received& hit : dummy.received) {
            if (hit.damage == damage) {
                times.push_back(hit.time);
            }
        }
        return times;
    }

    FakeAimInput aimInput;
};

// The dummy's surface is 12 units from where the rifle's shots start, level with the carrier's
// centre; the rifle's bullets fly at 120 units a second.
TEST_F(GunTest, RifleKillsAHundredHealthDummyOnTheThirdShotEachHitAboutATenthOfASecondLate) {
    struct Case { float accuracy; const char* why; };
    const Case cases[] = {
        {1.0f, "accuracy 100 rolls exactly the damage"},
        {1.7f, "an accuracy above 100 % is clamped before the roll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Gun& gun = Equip<Gun>("Weapon_Rifle", "y1h");
        // The kill on the third shot rests on this number: 40 and 40 leave 20 of the 100 health,
        // and the third takes it below zero.
        ASSERT_EQ(gun.damage, 40);
        gun.accuracy = c.accuracy;
        gun.criProbability = 0.0f;
        TargetDummy& dummy = AddDummy("Target", {0.0f, 0.0f, 12.5f});
        int raised = 0;
        // Wraps the gun's own handler to count the calls. The capture copies the old handler
        // before the assignment replaces it, and passing the hit on is needed, or no damage would
        // reach the dummy.
        gun.raycastHit->onHit = [&raised, deliver = gun.raycastHit->onHit](HitCollider& source, Character& target, int n) {
            ++raised;
            deliver(source, target, n);
        };
        engine.RunFrame();

        std::vector<float> shotTimes;
        for (int shot = 0; shot < 3; ++shot) {
            // Taken just before the trigger is pulled, so the delay checked below is the flight
            // alone.
            shotTimes.push_back(platform::Time::GameTime());
            gun.Attack();
            // Only checked on the first shot, when no tracer of an earlier one can be in the
            // scene.
            if (shot == 0) {
                const std::vector<BulletController*> tracers = Bullets();
                ASSERT_EQ(tracers.size(), 1u);
                EXPECT_NEAR(gun.bulletPointLength, 0.7f, 1e-4f) << "the muzzle's reach from the carrier's centre";
                EXPECT_NEAR(tracers[0]->dist, 12.0f - 0.7f, 1e-3f) << "the tracer flies from the muzzle to the hit";
            }
            // After the third shot only one frame passes, far less than its 0.1 s of flight, so
            // the fourth is fired while the dummy is still alive.
            engine.RunFrames(shot < 2 ? 18 : 1);
        }
        gun.Attack();  // in flight when the third hit kills: it must find a dead target and drop
        engine.RunFor(0.5);

        ASSERT_EQ(dummy.received.size(), 3u);
        EXPECT_TRUE(dummy.isDead);
        EXPECT_EQ(raised, 3) << "the fourth hit is not reported at all";
        for (std::size_t shot = 0; shot < 3; ++shot) {
            EXPECT_EQ(dummy.received[shot].damage, 40);
            // 12 units at 120 units a second take 0.1 s. Damage dealt at the moment of firing
            // would fail this as surely as damage that comes late.
            EXPECT_NEAR(dummy.received[shot].time - shotTimes[shot], 0.1f, kFrame + 1e-3f) << "shot " << shot;
        }
        // The next row sets its dummy at the same spot, so this one has to be gone first.
        platform::Object::Destroy(&gun.GetGameObject());
        platform::Object::Destroy(&dummy.GetGameObject());
        engine.RunFrame();
    }
}

TEST_F(GunTest, ShotgunFansFivePelletsAndSpacesEachShotsHitsWithinThatShot) {
    Shotgun& gun = Equip<Shotgun>("Weapon_Shotgun", "sg2");
    gun.accuracy = 1.0f;
    gun.criProbability = 0.0f;
    // With no cone the pellets fly at the exact angles of the fan, which the yaws below rely on.
    gun.coneAngle = 0.0f;
    const int firstDamage = gun.damage;
    TargetDummy& wide = AddWideDummy({0.0f, 0.0f, 6.0f});
    engine.RunFrame();

    gun.Attack();
    std::vector<float> yaws;
    for (const BulletController* tracer : Bullets()) {
        float yaw = tracer->GetTransform().EulerAngles().y;
        // Euler angles come back between 0 and 360, so a pellet at -15 degrees reads 345; 345 -
        // 360 gives -15 again.
        yaws.push_back(yaw > 180.0f ? yaw - 360.0f : yaw);
    }
    // The order in which the scene lists the bullets has no meaning here, so they are sorted from
    // left to right.
    std::sort(yaws.begin(), yaws.end());
    ASSERT_EQ(yaws.size(), 5u);
    const float expected[] = {-15.0f, -7.5f, 0.0f, 7.5f, 15.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(yaws[i], expected[i], 1e-3f);
    }

    // The second shot, fired once the first has begun to land, carries a damage of its own.
    ASSERT_TRUE(engine.RunUntil([&wide] { return !wide.received.empty(); }, 1.0));
    // The extra 10 marks the second shot. The first is still landing when the field changes, so
    // finding five hits at the old damage also shows that a shot keeps the damage it was fired
    // with.
    gun.damage = firstDamage + 10;
    gun.Attack();
    engine.RunFor(1.0);

    const std::vector<float> first = TimesOf(wide, firstDamage);
    const std::vector<float> second = TimesOf(wide, firstDamage + 10);
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    for (const std::vector<float>* shot : {&first, &second}) {
        for (std::size_t i = 1; i < shot->size(); ++i) {
            // The spacing is checked inside each shot, since the hits of the two shots are mixed
            // in time.
            EXPECT_NEAR((*shot)[i] - (*shot)[i - 1], Shotgun::kHitSpacing, 1e-3f);
        }
    }
    // If all hits shared one queue, the second shot's first hit would come after the first shot's
    // fifth.
    EXPECT_LT(second.front(), first.back()) << "the second shot's hits do not queue behind the first's";
    EXPECT_LT(second.front() - first.front(), 0.2f);
}

// The mech's way of arming the minigun: a carrier and a fixed damage, no ability table.
TEST_F(GunTest, MinigunHitsForItsFixedDamageAndPushesAlongTheShot) {
    Minigun& gun = Equip<Minigun>("Weapon_Minigun");
    gun.damage = 200;
    // Had they counted, the critical would double the 200 to 400, and an accuracy of 0.1 could let
    // a roll drop as low as 20.
    gun.criProbability = 1.0f;  // neither would change a minigun hit
    gun.criDamage = 2.0f;
    gun.accuracy = 0.1f;
    // Unlike the other targets this one has to be free to move, as the push is read from its
    // velocity.
    TargetDummy& target = AddDummy("Target", {0.0f, 0.0f, 6.0f}, "Enemy", 100000, false);
    engine.RunFrame();

    gun.Attack();
    engine.RunFor(0.5);
    // Stopped at 0.5 s, before the shot due at 0.6 s. The half second that follows lets the last
    // bullets land and would reveal a gun that went on firing.
    gun.Stop();
    engine.RunFor(0.5);

    ASSERT_EQ(target.received.size(), 4u) << "shots at 0, 0.15, 0.3 and 0.45 s";
    for (const TargetDummy::Received& hit : target.received) {
        EXPECT_EQ(hit.damage, 200);
        EXPECT_FALSE(hit.isCritical);
    }
    const Vector3 velocity = target.Body()->Velocity();
    // Four hits of 5 add up to 20 units a second along z. The x check shows that the push follows
    // the shot and has no sideways part.
    EXPECT_NEAR(velocity.z, 4 * Minigun::kPush, 1e-2f) << "an impulse of 5 per hit on a body of mass 1";
    EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
}

// The aim stick at 0.8 reaches 4 units past the sniper's muzzle, 1 unit ahead of the carrier:
// the aimed point is over the enemy at z = 5; the camera looks straight down on it.
TEST_F(GunTest, SniperDeals999CriticalAtTheAimThenPiercesTheLineOfFire) {
    struct Case { const char* why; bool allyAbove; bool aimedHit; };
    const Case cases[] = {
        {"the enemy under the reticle takes 999 at once", false, true},
        {"an ally over the enemy takes the aim and spares it", true, false},
    };
    // Enemies are told by their layer, so the ally in the second row isn't one.
    EnemyFeed::Install({.isEnemy = [](const Character& character) {
        return character.GetGameObject().Layer() == platform::LayerMask::NameToLayer("Enemy");
    }});
    platform::GameObject& ui = engine.ActiveScene().CreateObject("UIRoot");
    aimInput.root = &ui.GetTransform();
    // 0.8 of the stick gives 4 units, so full travel would be 5. From the muzzle at 1, the aimed
    // point is 1 + 4 = 5.
    aimInput.stick = {0.0f, 0.8f};
    aimInput.attacking = true;
    AimInput::Install(aimInput);
    platform::GameObject& view = engine.ActiveScene().CreateObject("Main Camera");
    view.SetTag("MainCamera");
    view.AddComponent<platform::Camera>();
    view.GetTransform().SetPosition({0.0f, 20.0f, 5.0f});
    view.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Sniper& gun = Equip<Sniper>("Weapon_Sniper", "sn7");
        gun.accuracy = 1.0f;
        gun.criProbability = 0.0f;
        std::vector<TargetDummy*> line;
        // The first enemy stands under the aim and the other two behind it on the line of fire.
        // With 5000 health each, the first survives the 999 and can also take the slug.
        for (const float z : {5.0f, 8.0f, 11.0f}) {
            line.push_back(&AddDummy("Enemy", {0.0f, 0.0f, z}, "Enemy", 5000));
        }
        // At a height of 2.5 the ally is between the camera and the enemy but above the level line
        // of fire, so it blocks the aim and isn't touched by the slug.
        TargetDummy* ally = c.allyAbove ? &AddDummy("Ally", {0.0f, 2.5f, 5.0f}, "Ally", 5000) : nullptr;
        engine.RunFrames(2);

        ASSERT_TRUE(gun.aimController);
        EXPECT_TRUE(aimInput.maxRadius) << "the aim stick reports its full travel";
        EXPECT_TRUE(gun.aimController->IsEnable());
        EXPECT_TRUE(Vector3::Approximately(gun.targetPos, {0.0f, 0.02f, 5.0f}, 1e-3f));

        gun.Attack();
        // Read with no frame in between: the aimed damage is dealt inside Attack, while the slug
        // has yet to fly.
        ASSERT_EQ(line[0]->received.size(), c.aimedHit ? 1u : 0u);
        if (c.aimedHit) {
            EXPECT_EQ(line[0]->received[0].damage, Sniper::kAimDamage);
            EXPECT_TRUE(line[0]->received[0].isCritical);
        }
        engine.RunFor(0.5);
        for (const TargetDummy* enemy : line) {
            ASSERT_FALSE(enemy->received.empty());
            // The last entry is the slug's. For the first enemy it follows the 999, which gives
            // two entries in the unblocked row; everyone else has one.
            EXPECT_EQ(enemy->received.back().damage, gun.damage) << "each enemy on the line takes its own roll";
            EXPECT_EQ(enemy->received.size(), c.aimedHit && enemy == line[0] ? 2u : 1u);
        }
        if (ally != nullptr) {
            EXPECT_TRUE(ally->received.empty());
            platform::Object::Destroy(&ally->GetGameObject());
        }
        for (TargetDummy* enemy : line) {
            platform::Object::Destroy(&enemy->GetGameObject());
        }
        platform::Object::Destroy(&gun.GetGameObject());
        engine.RunFrame();
    }
}

// Eight enemies in a row, 2 units apart from 4 units out, or a wall among them: the slug pierces
// seven characters with a roll each and an impact at each, and ends with an impact where it stops.
TEST_F(GunTest, RailgunSlugPiercesSevenEnemiesWithAnImpactAtEachAndEndsWithOne) {
    // The enemies stand at z = 4, 6 and so on to 18. The seventh is at 4 + 2 * 6 = 16, where the
    // slug ends in the first row; the wall at 9 comes between the third at 8 and the fourth at 10.
    // A wallAt of 0 means no wall.
    struct Case { const char* why; float wallAt; int struck; float endZ; };
    const Case cases[] = {
        {"eight in a row: the eighth is spared", 0.0f, 7, 16.0f},
        {"a wall after the third", 9.0f, 3, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Railgun& railgun = Equip<Railgun>("Weapon_Railgun", "rl3");
        railgun.criProbability = 0.0f;
        std::vector<TargetDummy*> row;
        for (int index = 0; index < 8; ++index) {
            row.push_back(&AddDummy("Enemy" + std::to_string(index), {0.0f, 0.0f, 4.0f + 2.0f * index}, "Enemy", 100000));
        }
        platform::GameObject* wall = c.wallAt > 0.0f ? &AddWall("Wall", {0.0f, 0.0f, c.wallAt}) : nullptr;
        engine.RunFrame();

        railgun.Attack();
        ASSERT_NE(railgun.gunFlash.Get(), nullptr);
        EXPECT_GT(railgun.gunFlash->value, 0.0f) << "the flash fires";
        ASSERT_NE(railgun.paFrontBlast.Get(), nullptr) << "the flash's own particles are the front blast";
        EXPECT_TRUE(railgun.paFrontBlast->IsPlaying());
        // Half a second covers 30 units, and the last enemy is 18 away. Waiting much longer would
        // lose the impacts counted below.
        engine.RunFor(0.5);   // at 60 units a second: past the row, before the impacts fade

        int struck = 0;
        for (const TargetDummy* enemy : row) {
            // Piercing an enemy must count once, even though the slug passes right through its
            // body.
            ASSERT_LE(enemy->received.size(), 1u) << enemy->Name();
            if (!enemy->received.empty()) {
                ++struck;
                // Accuracy keeps the value it was equipped with here, so the damage is a roll
                // between accuracy * damage, rounded, and the full damage.
                EXPECT_GE(enemy->received[0].damage, static_cast<int>(std::lround(railgun.accuracy * railgun.damage)));
                EXPECT_LE(enemy->received[0].damage, railgun.damage);
            }
        }
        EXPECT_EQ(struck, c.struck);
        // The count alone would also fit some other set of enemies, so the first and the last of
        // the expected ones are checked by position in the row.
        EXPECT_TRUE(row[0]->received.size() == 1 && row[static_cast<std::size_t>(c.struck) - 1]->received.size() == 1)
            << "the nearest ones";
        std::vector<float> impacts;
        // The impacts are root objects of the scene and known only by name, so any left from an
        // earlier row would be counted too.
        for (const platform::GameObject* root : engine.ActiveScene().RootObjects()) {
            if (root->Name() == "Fx_Railgun_Impact") {
                impacts.push_back(root->GetTransform().Position().z);
            }
        }
        // Seven struck enemies make eight impacts and three make four, the extra one being the end
        // of the flight.
        ASSERT_EQ(impacts.size(), static_cast<std::size_t>(c.struck) + 1) << "one at each struck enemy and one at the end";
        std::sort(impacts.begin(), impacts.end());
        EXPECT_NEAR(impacts.front(), 4.0f, 1e-3f) << "on the first enemy";
        EXPECT_NEAR(impacts.back(), c.endZ, 1.0f) << "where the slug stopped";

        for (TargetDummy* enemy : row) {
            platform::Object::Destroy(&enemy->GetGameObject());
        }
        if (wall != nullptr) {
            platform::Object::Destroy(wall);
        }
        platform::Object::Destroy(&railgun.GetGameObject());
        // A full second and not one frame: the impacts must have faded before the next row counts
        // them.
        engine.RunFor(1.0);   // the impacts fade
    }
}

}  // namespace
}  // namespace game
