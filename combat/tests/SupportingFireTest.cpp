/*
 * Calls in the SupportingFire helicopter in a stepped engine and checks its flight, targeting,
 * damage, cadence, departure and engine sound. The skill finds its targets through a query that
 * the fixture answers from its own list of dummies, so a test decides who can be shot at by
 * filling that list. Dummies record the hits they take, and the tests compare those records after
 * moving time on. RunUntil takes a point on the game clock, whereas engine.RunFor takes a
 * duration, so the fixed times such as 10.1 or 15.2 count on the call coming at the start of the
 * test.
 */
#include "WeaponTestRig.h"

#include "combat/skill/SupportingFire.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Random.h"
#include "platform/core/Object.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <vector>

namespace game {
namespace {

using platform::Vector3;

// Hits land on frame steps, so the gap between two shots can be off by up to one frame; the
// cadence check uses this as its tolerance.
constexpr float kFrame = 1.0f / WeaponRig::kFrameRate;

class SupportingFireTest : public WeaponFixture {
protected:
    SupportingFireTest() {
        ResourceMgr::LoadSound();               // the game scene's sounds, as the wave director loads them
        // The query reads the list when it is asked, so dummies added after this install are found
        // too. It captures the fixture, which must outlive its use.
        EnemyFeed::Install({.areaFindEnemys = [this](const Vector3& centre, float radius,
                                                     std::span<Character* const> excludes) {
            std::vector<Character*> found;
            for (const platform::Ref<TargetDummy>& enemy : enemies) {
                TargetDummy* dummy = enemy.Get();
                // A destroyed dummy gives null and is skipped, as are dead and excluded ones. The
                // distance includes height, and a dummy exactly at the radius is left out.
                if (dummy != nullptr && !dummy->isDead && (dummy->GetTransform().Position() - centre).Magnitude() < radius &&
                    std::find(excludes.begin(), excludes.end(), dummy) == excludes.end()) {
                    found.push_back(dummy);
                }
            }
            return found;
        }, .setEnemyExplosion = nullptr, .isEnemy = nullptr});
    }

    // Dummies spread on a circle round the player's spot, far enough apart that no ray aimed at
    // one meets another first.
    void AddRing(int count, int health = 100000) {
        for (int i = 0; i < count; ++i) {
            // A full turn in radians divided by the count: six dummies stand 60 degrees apart, the
            // first at (4, 0, 0), with 4 units between neighbours.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            enemies.emplace_back(&AddDummy("Enemy" + std::to_string(i), {4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)},
                                           "Enemy", health));
        }
    }

    SupportingFire* CallIn(int level = 0) {
        // Each completion callback adds one to the counter, so a repeated callback shows up as 2.
        SupportingFire* helicopter = SupportingFire::CreateSkill(Vector3::Zero(), level, [this] { ++ended; });
        // A failed call leaves the earlier reference as it was.
        if (helicopter != nullptr) {
            heli = helicopter;
        }
        return helicopter;
    }

    int TotalHits() const {
        int total = 0;
        for (const platform::Ref<TargetDummy>& enemy : enemies) {
            // Hits on a destroyed dummy drop out of the total, so two totals can be compared only
            // if no dummy is destroyed between them.
            if (const TargetDummy* dummy = enemy.Get()) {
                total += static_cast<int>(dummy->received.size());
            }
        }
        return total;
    }

    std::vector<platform::Ref<TargetDummy>> enemies;
    // Turns false once the helicopter is destroyed, which lets tests watch for its departure
    // without holding a dangling pointer.
    platform::Ref<SupportingFire> heli;
    int ended = 0;
};

TEST_F(SupportingFireTest, ArrivesTwentyUnitsOutHeadingAcrossThePlayersSpot) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        SupportingFire* helicopter = CallIn();
        ASSERT_NE(helicopter, nullptr);
        const Vector3 start = helicopter->GetTransform().Position();
        EXPECT_NEAR(std::hypot(start.x, start.z), 20.0f, 1e-3f);
        EXPECT_FLOAT_EQ(start.y, 4.5f) << "the template's height, low enough for the camera to see it";
        EXPECT_FLOAT_EQ(helicopter->direction.y, 0.0f);
        // The direction is the unit vector from the start to the origin along the ground: a start
        // at x = 12, z = 16 gives (-0.6, 0, -0.8).
        EXPECT_NEAR(helicopter->direction.x, -start.x / 20.0f, 1e-4f);
        EXPECT_NEAR(helicopter->direction.z, -start.z / 20.0f, 1e-4f);
        EXPECT_NEAR((helicopter->GetTransform().Forward() - helicopter->direction).Magnitude(), 0.0f, 1e-4f);
        platform::Object::DestroyImmediate(&helicopter->GetGameObject());
    }
}

TEST_F(SupportingFireTest, CrossesThePlayersSpotAfterAboutSevenSeconds) {
    SupportingFire* helicopter = CallIn();
    ASSERT_NE(helicopter, nullptr);
    // 20 units at 3 units per second take about 6.67 s; the tolerance allows for time moving in
    // whole frames.
    RunUntil(platform::Time::GameTime() + 20.0f / 3.0f);
    const Vector3 over = helicopter->GetTransform().Position();
    EXPECT_LT(std::hypot(over.x, over.z), 0.1f);
}

TEST_F(SupportingFireTest, DamagePerShotIsTheSkillValueAtTheCalledLevel) {
    struct Case { int level; int damage; };
    for (const Case c : {Case{0, 30}, Case{1, 45}, Case{2, 60}}) {
        SCOPED_TRACE(c.level);
        SupportingFire* helicopter = CallIn(c.level);
        ASSERT_NE(helicopter, nullptr);
        engine.RunFrame();
        EXPECT_EQ(helicopter->damage, c.damage);
        platform::Object::DestroyImmediate(&helicopter->GetGameObject());
    }
}

TEST_F(SupportingFireTest, SixEnemiesInRangeGiveFourTargetsEachShotEveryThreeTenths) {
    AddRing(6);
    ASSERT_NE(CallIn(2), nullptr);
    std::size_t most = 0;
    // The reference is tested before the flag, so the loop also ends if the helicopter goes. If
    // the flag were false from the start, the maximum would stay 0 and fail the check below.
    while (heli && heli->isFire) {
        most = std::max(most, heli->targetEnemys.size());
        engine.RunFrame();
    }
    EXPECT_EQ(most, 4u);
    int struck = 0;
    for (const platform::Ref<TargetDummy>& enemy : enemies) {
        const std::vector<TargetDummy::Received>& hits = enemy->received;
        struck += hits.empty() ? 0 : 1;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].damage, 60);
            if (i > 0) {
                EXPECT_NEAR(hits[i].time - hits[i - 1].time, 0.3f, kFrame + 1e-4f);
            }
        }
    }
    EXPECT_EQ(struck, 4) << "no target died, so no slot was refilled";
    // About 8 s in range (from 15 units out until 10 s), four guns at 0.3 s.
    EXPECT_GT(TotalHits(), 4 * 20);
    // 8 s at 0.3 s a shot is about 26 shots a gun, or some 107 in all, well between the bounds of
    // 80 and 120.
    EXPECT_LT(TotalHits(), 4 * 30);
}

TEST_F(SupportingFireTest, FireStopsWhenTheTargetDiesAndTheSlotIsRefilled) {
    // Five dummies for four slots: the fifth can be shot only once a slot falls free.
    AddRing(5, 100);   // two shots of 60 kill
    ASSERT_NE(CallIn(2), nullptr);
    RunUntil(8.0f);
    int dead = 0;
    for (const platform::Ref<TargetDummy>& enemy : enemies) {
        SCOPED_TRACE(enemy->GetGameObject().Name());
        if (enemy->isDead) {
            ++dead;
            EXPECT_EQ(enemy->received.size(), 2u) << "no shot after the killing one";
        }
    }
    EXPECT_EQ(dead, 5) << "slots of the dead are refilled with the rest";
    EXPECT_TRUE(heli->targetEnemys.empty());
}

TEST_F(SupportingFireTest, FireStopsWhenTheTargetIsDestroyed) {
    AddRing(4);
    ASSERT_NE(CallIn(), nullptr);
    // Stops as soon as four are targeted or after 6 s; the assertion that follows tells the two
    // apart.
    engine.RunUntil([this] { return heli->targetEnemys.size() == 4; }, 6.0);
    ASSERT_EQ(heli->targetEnemys.size(), 4u);
    std::vector<TargetDummy*> survivors;
    for (const platform::Ref<TargetDummy>& enemy : enemies) {
        survivors.push_back(enemy.Get());
    }
    platform::Object::Destroy(&survivors.front()->GetGameObject());
    survivors.erase(survivors.begin());
    engine.RunFor(1.0);
    EXPECT_EQ(heli->targetEnemys.size(), 3u) << "the destroyed one's slot is freed; nobody is left to refill it";
    // Taken after the destruction, so both totals cover the same three dummies.
    const int before = TotalHits();
    engine.RunFor(0.6);
    // Two or three shots each in 0.6 s, depending on where the window falls in each cadence.
    EXPECT_GE(TotalHits() - before, 3 * 2) << "the other three keep their cadence";
    EXPECT_LE(TotalHits() - before, 3 * 3);
}

TEST_F(SupportingFireTest, LeavesAfterTheFiringPassAndCallsBackOnceAfterFifteenSeconds) {
    AddRing(3);
    ASSERT_NE(CallIn(), nullptr);
    RunUntil(10.1f);
    EXPECT_FALSE(heli->isFire);
    EXPECT_EQ(heli->state(), SupportingFire::State::Leaving);
    engine.RunFor(0.2);   // the last shots' hits are delivered
    const int afterPass = TotalHits();
    const Vector3 leaving = heli->GetTransform().Position();
    RunUntil(14.9f);
    EXPECT_EQ(TotalHits(), afterPass) << "no shot while leaving";
    EXPECT_EQ(ended, 0);
    // From about 10.3 s to 14.9 s a steady 3 units per second would cover about 13.8 units, so
    // passing 14.4 needs a higher speed.
    EXPECT_GT((heli->GetTransform().Position() - leaving).Magnitude(), 3.0f * 4.8f) << "speeding up";
    RunUntil(15.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(heli) << "the helicopter is gone";
    engine.RunFor(1.0);
    EXPECT_EQ(ended, 1);
}

// The engine's voice as the mixer has it, or none.
const platform::NullAudioBackend::Voice* EngineVoice() {
    // A cast to a reference throws if the backend is of another kind, so null can only mean that
    // no such voice is playing.
    const auto& mixer = dynamic_cast<const platform::NullAudioBackend&>(platform::AudioSystem::Current()->Backend());
    for (const auto& [id, voice] : mixer.Voices()) {
        if (voice.clipName == "Helicopter_Engine") {
            // Points into the mixer's own collection, so callers look it up again after stepping
            // the engine instead of keeping it.
            return &voice;
        }
    }
    return nullptr;
}

TEST_F(SupportingFireTest, ItsEngineDronesOnFromArrivalToDepartureAndHushesWhileTheGameStands) {
    ASSERT_NE(CallIn(), nullptr);
    engine.RunFrames(2);
    ASSERT_NE(EngineVoice(), nullptr) << "the engine is heard as soon as the helicopter arrives";
    EXPECT_GT(EngineVoice()->volume, 0.5f);
    RunUntil(5.0f);
    ASSERT_NE(EngineVoice(), nullptr) << "it loops through the pass";

    platform::Time::SetTimeScale(0.0f);
    // Steps by frame count, because game time stands still at scale 0 and a wait on the game clock
    // would not end.
    engine.RunFrames(2);
    ASSERT_NE(EngineVoice(), nullptr);
    // The voice must still exist here: it is muted, not stopped, and so can come back when time
    // runs again.
    EXPECT_EQ(EngineVoice()->volume, 0.0f) << "silent while the game is stopped";
    platform::Time::SetTimeScale(1.0f);
    engine.RunFrames(2);
    EXPECT_GT(EngineVoice()->volume, 0.5f);

    RunUntil(15.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(EngineVoice(), nullptr) << "and gone with it";
}

TEST_F(SupportingFireTest, WithNobodyInRangeItFliesItsPassSilently) {
    enemies.emplace_back(&AddDummy("Far", {60.0f, 0.0f, 60.0f}));
    ASSERT_NE(CallIn(), nullptr);
    RunUntil(15.2f);
    EXPECT_EQ(TotalHits(), 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(SupportingFireTest, AnEnemyBehindAWallIsAimedAtButNotHit) {
    enemies.emplace_back(&AddDummy("Hidden", {0.0f, 0.0f, 0.0f}));
    // The slab at height 3 lies between the helicopter at 4.5 and the dummy on the ground, and is
    // wide enough to meet slanting shots as well.
    AddWall("Roof", {0.0f, 3.0f, 0.0f}, {40.0f, 0.2f, 40.0f});
    ASSERT_NE(CallIn(), nullptr);
    RunUntil(8.0f);
    // The enemy query looks at distance alone, so the hidden dummy still takes a slot; only the
    // shot itself is stopped.
    EXPECT_EQ(heli->targetEnemys.size(), 1u);
    EXPECT_TRUE(enemies.front()->received.empty());
}

}  // namespace
}  // namespace game
