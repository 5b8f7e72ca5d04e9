/*
 * Fires the flame and ice throwers at open ground, walls and dummies and checks the bolts, the
 * particle stream, the sound and the effects left on what they hit. Both weapons are driven
 * through their common base Squirt: Attack starts the stream, running frames sends the bolts, and
 * Stop ends it. Bolts are found in the scene by object name, so leftovers of the same kind count
 * too; tests that reuse the scene for several cases clear their objects and run one more frame.
 */
#include "WeaponTestRig.h"

#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/FlameThrower.h"
#include "combat/weapon/GunFlash.h"
#include "combat/weapon/IceThrower.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game {
namespace {

using platform::Vector3;

// The length of one frame, used as tolerance because bolts and ticks can happen on frame
// boundaries only.
constexpr float kFrame = 1.0f / WeaponRig::kFrameRate;

// What tells the two throwers apart in these tests. EquipThrower chooses the class from debuff,
// and whatever is not Blaze becomes an IceThrower, so a further kind would need a branch of its
// own.
struct Thrower {
    const char*         model;
    const char*         weaponId;
    const char*         bolt;
    Debuff              debuff;
};

constexpr Thrower kFlame{"Weapon_FlameThrower", "fl6", "Bolt_Flame", Debuff::Blaze};
constexpr Thrower kIce{"Weapon_IceThrower", "ic8", "Bolt_Ice", Debuff::Freezing};

class StreamWeaponTest : public WeaponFixture {
protected:
    // The game's loading hands every sound to the audio system; the throwers' loops are named
    // by their templates' sources.
    void SetUp() override {
        for (const char* loop : {"FlameThrower_Loop", "IceThrower_Loop"}) {
            platform::AudioSystem::Current()->Clips().Add(ResourceMgr::GetSound(loop));
        }
    }

    Squirt& EquipThrower(const Thrower& kind) {
        Squirt& weapon = kind.debuff == Debuff::Blaze ? static_cast<Squirt&>(Equip<FlameThrower>(kind.model, kind.weaponId))
                                                      : static_cast<Squirt&>(Equip<IceThrower>(kind.model, kind.weaponId));
        // Lets the weapon start up before a test looks at its particle, sound or flash.
        engine.RunFrame();
        return weapon;
    }
    std::vector<BulletController*> Bolts(const Thrower& kind) {
        std::vector<BulletController*> bolts;
        for (BulletController* bullet : engine.ActiveScene().FindObjectsOfType<BulletController>()) {
            if (bullet->GetGameObject().Name() == kind.bolt) {
                bolts.push_back(bullet);
            }
        }
        return bolts;
    }
    // Runs the given time and gives the game time of every bolt sent meanwhile.
    std::vector<float> SpawnTimesOver(const Thrower& kind, double seconds) {
        // The key is the bolt's address and emplace keeps the first entry, so a bolt seen on many
        // frames counts once. Bolts that were already in the scene are gathered as well, not just
        // the new ones.
        std::map<const BulletController*, float> seen;
        const double end = platform::Time::GameTime() + seconds;
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (platform::Time::GameTime() < end - 1e-4) {
            engine.RunFrame();
            for (const BulletController* bolt : Bolts(kind)) {
                seen.emplace(bolt, bolt->spawnTime);
            }
        }
        std::vector<float> times;
        for (const auto& [bolt, time] : seen) {
            times.push_back(time);
        }
        // The map is ordered by address, which says nothing about time. Sorting puts the newest
        // bolt last, and the tests rely on that.
        std::sort(times.begin(), times.end());
        return times;
    }
    static const Character::DebuffProperty& PropertyOf(const Character& target, const Thrower& kind) {
        return target.Property(kind.debuff);
    }
};

TEST_F(StreamWeaponTest, FiringSendsABoltAtOnceThenEveryFifthOfASecondAndAgainAtOnceAfterAStop) {
    for (const Thrower& kind : {kFlame, kIce}) {
        SCOPED_TRACE(kind.model);
        Squirt& weapon = EquipThrower(kind);
        ASSERT_TRUE(weapon.particle);
        EXPECT_FALSE(weapon.particle->IsPlaying()) << "idle: the stream is stopped";

        const float firedAt = platform::Time::GameTime();
        weapon.Attack();
        EXPECT_TRUE(weapon.particle->IsPlaying());
        ASSERT_TRUE(weapon.audioSource);
        EXPECT_TRUE(weapon.audioSource->IsPlaying()) << "the loop plays on the weapon's own source";
        const std::vector<float> first = SpawnTimesOver(kind, 0.5);
        // Bolts leave on the first frame and about 0.2 and 0.4 s later; the next would be due near
        // 0.6 s, outside the window of 0.5 s.
        ASSERT_EQ(first.size(), 3u);
        EXPECT_NEAR(first[0] - firedAt, kFrame, 1e-3f) << "on the first frame of firing";
        EXPECT_NEAR(first[1] - first[0], Squirt::kBoltInterval, kFrame + 1e-3f);
        EXPECT_NEAR(first[2] - first[1], Squirt::kBoltInterval, kFrame + 1e-3f);

        weapon.Stop();
        EXPECT_FALSE(weapon.particle->IsEmitting());
        EXPECT_FALSE(weapon.audioSource->IsPlaying());
        // The pause is shorter than what is left of the interval. Were the interval kept over a
        // stop, the next bolt would come about 0.05 s after the new Attack instead of on its first
        // frame.
        engine.RunFor(0.05);
        const float againAt = platform::Time::GameTime();
        weapon.Attack();
        const std::vector<float> again = SpawnTimesOver(kind, 0.1);
        ASSERT_EQ(again.size(), 4u) << "three from before, one new";
        EXPECT_NEAR(again[3] - againAt, kFrame, 1e-3f) << "a stop resets the interval";

        // The weapon goes before the next kind is equipped. Flame bolts still in flight do not
        // disturb the ice round, as Bolts compares names.
        platform::Object::Destroy(&weapon.GetGameObject());
        engine.RunFrame();
    }
}

TEST_F(StreamWeaponTest, BoltsFlyTheLineOfFireAtTheWeaponsSpeedAndTheStreamSitsOnTheMuzzle) {
    // A quarter turn about the y axis points the carrier along +x. A bolt that ignored the facing
    // would travel along z and fail the check on travel.z.
    carrier->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Squirt& weapon = EquipThrower(kFlame);
    weapon.Attack();
    engine.RunFrame();
    std::vector<BulletController*> bolts = Bolts(kFlame);
    ASSERT_EQ(bolts.size(), 1u);
    BulletController& bolt = *bolts[0];
    EXPECT_FLOAT_EQ(bolt.speed, weapon.bulletSpeed);
    const Vector3 sentFrom = bolt.GetTransform().Position();
    engine.RunFor(0.1);
    const Vector3 travel = bolt.GetTransform().Position() - sentFrom;
    // In 0.1 s the bolt covers a tenth of its speed, give or take the distance of one frame.
    EXPECT_NEAR(travel.x, weapon.bulletSpeed * 0.1f, weapon.bulletSpeed * kFrame + 1e-2f) << "along the carrier's facing";
    EXPECT_NEAR(travel.z, 0.0f, 1e-3f);
    EXPECT_LT(bolt.dist, weapon.dist) << "the distance budget is spent as it flies";
    // Held as a Ref, so it can still be asked after the object is gone. The stream is a child of
    // the carrier and not of the weapon, so destroying the weapon does not remove it by way of the
    // hierarchy; the weapon has to take it along.
    const platform::Ref<platform::Transform> stream = weapon.particleTransform;
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Parent(), &carrier->GetTransform()) << "the stream hangs on the carrier";
    EXPECT_TRUE(Vector3::Approximately(stream->Position(), weapon.bulletPoint->Position(), 1e-4f));

    platform::Object::Destroy(&weapon.GetGameObject());
    engine.RunFrame();
    EXPECT_FALSE(stream) << "the stream goes with the weapon";
}

// The throwers' muzzle is 0.75 ahead of the carrier's centre, where the ray starts.
TEST_F(StreamWeaponTest, AWallCloserThanTheMuzzleChokesTheStreamButNotTheFlash) {
    struct Case { float wallFace; bool flows; const char* why; };
    const Case cases[] = {
        {0.0f, true, "open ground"},
        {3.0f, true, "a wall beyond the muzzle"},
        {0.5f, false, "a wall between the carrier and the muzzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A wallFace of 0 stands for no wall. Otherwise the wall's centre is put 0.1 behind the
        // face, so 0.5 lies in front of the muzzle at 0.75 and 3.0 well beyond it.
        platform::GameObject* wall = c.wallFace > 0.0f ? &AddWall("Wall", {0.0f, 0.0f, c.wallFace + 0.1f}) : nullptr;
        Squirt& weapon = EquipThrower(kFlame);
        ASSERT_TRUE(weapon.gunFlash);
        EXPECT_EQ(weapon.StreamDistance(carrier->GetTransform().Forward()) > 0.0f, c.flows);
        weapon.Attack();
        int flashes = 0;
        int bolts = 0;
        float lastFlash = weapon.gunFlash->value;
        for (int frame = 0; frame < 30; ++frame) {
            engine.RunFrame();
            // The flash value jumps up when a flash starts and is lower again before the next one,
            // so a rise from one frame to the next counts as one flash.
            flashes += weapon.gunFlash->value > lastFlash ? 1 : 0;
            lastFlash = weapon.gunFlash->value;
            // The highest count over all frames is kept, since a bolt may already be gone when the
            // loop ends.
            bolts = std::max(bolts, static_cast<int>(Bolts(kFlame).size()));
        }
        EXPECT_EQ(flashes, 3) << "at 0, 0.2 and 0.4 s";
        EXPECT_EQ(weapon.particle->Emission().enabled, c.flows);
        EXPECT_EQ(bolts > 0, c.flows);

        weapon.Stop();
        platform::Object::Destroy(&weapon.GetGameObject());
        // The cases share one bolt name. A bolt left from the second case would be counted in the
        // third, which expects none.
        for (BulletController* bolt : Bolts(kFlame)) {
            platform::Object::Destroy(&bolt->GetGameObject());
        }
        if (wall != nullptr) {
            platform::Object::Destroy(wall);
        }
        engine.RunFrame();
    }
}

TEST_F(StreamWeaponTest, OneBoltThroughThreeEnemiesGivesEachTheEffectOnceWithTheWeaponsNumbers) {
    for (const Thrower& kind : {kFlame, kIce}) {
        SCOPED_TRACE(kind.model);
        std::vector<TargetDummy*> line;
        for (const float z : {3.0f, 5.0f, 7.0f}) {
            line.push_back(&AddDummy("Enemy", {0.0f, 0.0f, z}, "Enemy", 100000));
        }
        Squirt& weapon = EquipThrower(kind);
        // Set before Attack, so the bolt goes out with these numbers. They are read back from each
        // enemy's effect further down.
        weapon.damage = 40;
        weapon.criProbability = 0.3f;
        weapon.criDamage = 2.0f;
        weapon.accuracy = 0.9f;
        weapon.Attack();
        engine.RunFrame();
        // Stopping after one frame leaves exactly one bolt in the air, so a second hit on an enemy
        // could come from that same bolt only.
        weapon.Stop();
        std::vector<BulletController*> bolts = Bolts(kind);
        ASSERT_EQ(bolts.size(), 1u);
        SingleHitCollider* source = bolts[0]->GetComponent<SingleHitCollider>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->penetrationCount, Squirt::kBoltPenetration);
        std::map<const Character*, int> struck;
        // Counts the hit and then passes it on. deliver takes a copy of the old handler before the
        // new one is assigned; calling source->onHit from inside would call this lambda again
        // without end, and leaving the call out would apply no effect.
        source->onHit = [&struck, deliver = source->onHit](HitCollider& hitSource, Character& target, int n) {
            ++struck[&target];
            deliver(hitSource, target, n);
        };
        engine.RunFor(0.3);

        for (const TargetDummy* enemy : line) {
            // operator[] creates a missing entry with 0, so an enemy the bolt never reached fails
            // here as 0 against 1.
            EXPECT_EQ(struck[enemy], 1);
            EXPECT_TRUE(HasAny(enemy->currentDebuffs(), kind.debuff));
            const Character::DebuffProperty& effect = PropertyOf(*enemy, kind);
            EXPECT_EQ(effect.reiterationCount, 1);
            EXPECT_EQ(effect.maxDmage, 40);
            EXPECT_FLOAT_EQ(effect.criProbability, 0.3f);
            EXPECT_FLOAT_EQ(effect.criValue, 2.0f);
            EXPECT_FLOAT_EQ(effect.accuracy, 0.9f);
        }
        platform::Object::Destroy(&weapon.GetGameObject());
        for (TargetDummy* enemy : line) {
            platform::Object::Destroy(&enemy->GetGameObject());
        }
        engine.RunFrame();
    }
}

// Held on an enemy, the stream stacks its effect once a second up to 3; burning then ticks every
// 0.4 s, freezing every 1.5 s and brings the enemy to a stand.
TEST_F(StreamWeaponTest, HoldingTheStreamOnAnEnemyStacksItsEffectToThreeAndTicksAtTheEffectsPace) {
    struct Case { Thrower kind; float tick; float slow; float seconds; };
    // The times leave room for at least 4 ticks: ice needs 4 * 1.5 = 6 s and gets 6.5, and burning
    // at 0.4 s has plenty within 4 s. A slow of 1 means full speed, 0 a standstill.
    const Case cases[] = {
        {kFlame, 0.4f, 1.0f, 4.0f},
        {kIce, 1.5f, 0.0f, 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.model);
        TargetDummy& enemy = AddDummy("Enemy", {0.0f, 0.0f, 5.0f}, "Enemy", 1000000);
        Squirt& weapon = EquipThrower(c.kind);
        // Full accuracy and no critical hits take chance out of the damage, so each tick must be
        // exactly 30. It stays 30 with three stacks too, so stacking does not multiply a tick.
        weapon.damage = 30;
        weapon.accuracy = 1.0f;
        weapon.criProbability = 0.0f;
        weapon.Attack();
        engine.RunFor(c.seconds);

        const Character::DebuffProperty& effect = PropertyOf(enemy, c.kind);
        EXPECT_EQ(effect.reiterationCount, 3);
        EXPECT_FLOAT_EQ(enemy.targetAmimSlow(), c.slow);
        ASSERT_GE(enemy.received.size(), 4u);
        for (const TargetDummy::Received& tick : enemy.received) {
            EXPECT_EQ(tick.damage, 30) << "the weapon's damage, exactly at accuracy 100 %";
        }
        // Checks the last two intervals. The assertion of 4 ticks above keeps i - 1 inside the
        // list and the unsigned subtraction from wrapping.
        const std::size_t last = enemy.received.size() - 1;
        for (const std::size_t i : {last - 1, last}) {
            const float interval = enemy.received[i].time - enemy.received[i - 1].time;
            EXPECT_GE(interval, c.tick - 1e-3f) << "tick " << i;
            // A tick may come up to two frames late because it waits for a frame, but it must not
            // come early.
            EXPECT_LE(interval, c.tick + 2 * kFrame) << "tick " << i;
        }

        weapon.Stop();
        platform::Object::Destroy(&weapon.GetGameObject());
        platform::Object::Destroy(&enemy.GetGameObject());
        engine.RunFrame();
    }
}

}  // namespace
}  // namespace game
