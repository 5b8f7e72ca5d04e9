/*
 * Fires hit sources at bodies placed in a scene and checks which callbacks come back, in what
 * order and with which ordinal. Each test builds its source and bodies, lets a Reports object
 * listen, runs the engine so that contacts are delivered, and compares the collected names.
 * Listening has to come before the engine runs, or early contacts go unrecorded. The table-driven
 * tests destroy what a case made and run a frame, because their cases share one scene.
 */
#include "WeaponTestRig.h"

#include "combat/hit/ParticleHitCollider.h"
#include "combat/hit/RaycastHitCollider.h"
#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "platform/render/ParticleSystem.h"

#include <string>
#include <vector>

namespace game {
namespace {

using platform::Vector3;

struct Recorded {
    std::string     name;
    int             ordinal;
    // Frame in which the callback ran, which can be later than the frame of the shot.
    std::int64_t    frame;
};

// What a hit source reported, by body name.
struct Reports {
    std::vector<Recorded> hits;
    std::vector<std::string> collisions;
    std::vector<std::string> enters;
    std::vector<std::string> stays;
    std::vector<std::string> exits;
    int             ended = 0;

    // The callbacks capture this, so a Reports must stay at the same address while its source can
    // still call them.
    void Listen(HitCollider& source) {
        source.onHit = [this](HitCollider&, Character& target, int ordinal) {
            hits.push_back({target.Name(), ordinal, platform::Time::FrameCount()});
        };
        source.onCollision = [this](const HitCollider::RayHit& hit) { collisions.push_back(hit.collider->Name()); };
        // A null target is recorded as "none", so a report without a character shows up in the
        // comparison.
        source.onEnter = [this](Character* target) { enters.push_back(target ? target->Name() : "none"); };
        source.onStay = [this](Character* target) { stays.push_back(target ? target->Name() : "none"); };
        source.onExit = [this](Character* target) { exits.push_back(target ? target->Name() : "none"); };
        source.onNoneTargetHit = [this](HitCollider&) { ++ended; };
    }
    // Joins name and ordinal, so one list comparison covers who was struck and in which order: A
    // first and B second gives "A#1", "B#2".
    std::vector<std::string> HitNames() const {
        std::vector<std::string> names;
        for (const Recorded& hit : hits) {
            names.push_back(hit.name + "#" + std::to_string(hit.ordinal));
        }
        return names;
    }
};

using HitDetectionTest = WeaponFixture;
using Names = std::vector<std::string>;

// Four dummies in a row along +z; a wall may stand between the first and the second.
TEST_F(HitDetectionTest, PenetratingRayStrikesUpToItsCountAndStopsAtTheFirstWall) {
    struct Case {
        const char* why;
        int         count;
        bool        wall;
        Names       hits;
        Names       collisions;
        float       length;     // returned, offset 1 taken off
    };
    // Expected lengths follow from the near sides of the bodies. The dummy at z 7 is met at 6.5,
    // so with the offset of 1 the call returns 5.5; the wall at z 4 is met at 3.9, which gives
    // 2.9. The wall counts as a collision but not as a hit, since it is no character.
    const Case cases[] = {
        {"count 1 is a single shot", 1, false, {"A#1"}, {"A"}, 2.5f - 1.0f},
        {"count 3 through four in a row stops at the third", 3, false, {"A#1", "B#2", "C#3"}, {"A", "B", "C"},
         6.5f - 1.0f},
        {"a wall ends the ray and is still delivered", 3, true, {"A#1"}, {"A", "Wall"}, 3.9f - 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<platform::GameObject*> made;
        for (const auto& [name, z] : {std::pair{"A", 3.0f}, {"B", 5.0f}, {"C", 7.0f}, {"D", 9.0f}}) {
            made.push_back(&AddDummy(name, {0.0f, 0.0f, z}).GetGameObject());
        }
        if (c.wall) {
            made.push_back(&AddWall("Wall", {0.0f, 0.0f, 4.0f}));
        }
        platform::GameObject& shooter = engine.ActiveScene().CreateObject("Shooter");
        made.push_back(&shooter);
        RaycastHitCollider& ray = shooter.AddComponent<RaycastHitCollider>();
        ray.SetHitProperty(0, {"Enemy"});
        Reports reports;
        reports.Listen(ray);
        engine.RunFrame();

        // The length comes back from the call itself, while hits may arrive frames later, so the
        // engine runs on before the lists are read.
        const float length = ray.ShootPenetration({0.0f, 0.0f, 0.0f}, Vector3::Forward(), 600.0f, c.count, 1.0f);
        EXPECT_NEAR(length, c.length, 1e-3f);
        engine.RunFor(0.5);
        EXPECT_EQ(reports.HitNames(), c.hits);
        EXPECT_EQ(reports.collisions, c.collisions);
        // Compares each hit with the one before, so a single hit passes untested. With three hits,
        // the third comes at least two frames after the first.
        for (std::size_t i = 1; i < reports.hits.size(); ++i) {
            EXPECT_GT(reports.hits[i].frame, reports.hits[i - 1].frame) << "one hit per frame at most";
        }
        for (platform::GameObject* object : made) {
            platform::Object::Destroy(object);
        }
        engine.RunFrame();
    }
}

// A projectile flying +z through the scene, or a lasting volume the bodies walk through.
TEST_F(HitDetectionTest, TriggerVolumesFilterHoldAndEnd) {
    struct Body { const char* name; const char* layer; float z; bool isCharacter; };
    struct Case {
        const char* why;
        bool        projectile;
        std::vector<Body> bodies;
        Names       hits;
        int         ended;
        bool        destroyed;
        Names       untouched;      // bodies the volume never reported
    };
    // The volume's count is 3 in each case, so only the bodies decide how it ends. The shot covers
    // 12 units in 1.2 seconds, from z -1 to z 11, enough to pass the last body at z 8. In the last
    // case one hit of three is used, so the shot lives on and ended stays 0.
    const Case cases[] = {
        {"a projectile with count 3 strikes three and ends on the third", true,
         {{"A", "Enemy", 2.0f, true}, {"B", "Enemy", 4.0f, true}, {"C", "Enemy", 6.0f, true}, {"D", "Enemy", 8.0f, true}},
         {"A#1", "B#2", "C#3"}, 1, true, {"D"}},
        {"a wall ends it at once", true,
         {{"Wall", "Default", 3.0f, false}, {"A", "Enemy", 5.0f, true}}, {}, 1, true, {"A"}},
        {"a body on an unfiltered layer passes through untouched", true,
         {{"Friend", "Ally", 2.0f, true}, {"A", "Enemy", 4.0f, true}}, {"A#1"}, 0, false, {"Friend"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<platform::GameObject*> made;
        for (const Body& body : c.bodies) {
            made.push_back(body.isCharacter ? &AddDummy(body.name, {0.0f, 0.0f, body.z}, body.layer).GetGameObject()
                                            : &AddWall(body.name, {0.0f, 0.0f, body.z}));
        }
        platform::GameObject& shot = engine.ActiveScene().CreateObject("Shot");
        shot.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
        shot.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
        platform::SphereCollider& sphere = shot.AddComponent<platform::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(0.3f);
        SingleHitCollider& volume = shot.AddComponent<SingleHitCollider>();
        volume.SetHitProperty(0, 3, {"Enemy"});
        Reports reports;
        reports.Listen(volume);
        shot.AddComponent<BulletController>().speed = 10.0f;
        // Tests false once the shot is gone. The plain references shot and volume dangle from then
        // on, so the checks below ask this first.
        const platform::Ref<platform::GameObject> alive(shot);

        engine.RunFor(1.2);
        EXPECT_EQ(reports.HitNames(), c.hits);
        EXPECT_EQ(reports.ended, c.ended);
        EXPECT_EQ(!alive, c.destroyed);
        // The enter list outlives the shot and is checked in each case; the held target belongs to
        // the volume and can be read only while the shot lives.
        for (const std::string& name : c.untouched) {
            EXPECT_EQ(std::count(reports.enters.begin(), reports.enters.end(), name), 0) << name;
            if (alive) {
                EXPECT_NE(volume.targetCharacter.Get() ? volume.targetCharacter->Name() : std::string(), name);
            }
        }
        for (platform::GameObject* object : made) {
            platform::Object::Destroy(object);
        }
        if (alive) {
            platform::Object::Destroy(alive.Get());
        }
        engine.RunFrame();
    }
}

// An acid pool for the player: an enemy crossing it is never held, and a second body leaving
// ends its own stay only; the player keeps the pool's effect until the player leaves.
TEST_F(HitDetectionTest, ALastingVolumeHoldsEveryBodyAndReleasesOnlyTheOneThatLeft) {
    const Vector3 at{20.0f, 0.0f, 0.0f};  // clear of the carrier, who is a player too
    platform::GameObject& pool = engine.ActiveScene().CreateObject("Pool");
    pool.GetTransform().SetPosition(at);
    pool.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    platform::SphereCollider& sphere = pool.AddComponent<platform::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(2.0f);
    SingleHitCollider& volume = pool.AddComponent<SingleHitCollider>();
    volume.isDestroy = false;
    volume.SetHitProperty(0, {"Player"});
    Reports reports;
    reports.Listen(volume);

    // Only the player starts inside the radius of 2. The enemy and the decoy wait 6 units out; the
    // decoy shares the player's layer, so it passes the filter the enemy fails.
    TargetDummy& player = AddDummy("Player", at + Vector3(0.0f, 0.0f, 1.0f), "Player");
    TargetDummy& enemy = AddDummy("Enemy", at + Vector3(0.0f, 0.0f, -6.0f), "Enemy");
    TargetDummy& decoy = AddDummy("Decoy", at + Vector3(6.0f, 0.0f, 0.0f), "Player");
    // Places the body directly rather than moving it through the space between, then runs three
    // frames so that the change of overlap is reported.
    const auto walk = [this](TargetDummy& body, const Vector3& to) {
        body.GetTransform().SetPosition(to);
        engine.RunFrames(3);
    };
    engine.RunFrames(3);
    walk(enemy, at + Vector3(0.0f, 0.0f, -0.5f));
    walk(enemy, at + Vector3(0.0f, 0.0f, 6.0f));
    EXPECT_EQ(reports.enters, (Names{"Player"})) << "the enemy is filtered out before anything is held";
    walk(decoy, at + Vector3(1.0f, 0.0f, -1.0f));
    EXPECT_EQ(volume.Targets().size(), 2u);
    reports.stays.clear();
    walk(decoy, at + Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_EQ(reports.exits, (Names{"Decoy"})) << "the exit names the body that left";
    ASSERT_EQ(volume.Targets().size(), 1u);
    EXPECT_EQ(volume.Targets().front().Get(), &player);
    // The player must still be the current target after the decoy's exit; clearing it on any exit
    // would end the pool's effect for the player too.
    EXPECT_EQ(volume.targetCharacter.Get(), &player);
    // Old stays are dropped so that the next two frames give an exact count: one held body reports
    // once a frame, hence two entries.
    reports.stays.clear();
    engine.RunFrames(2);
    EXPECT_EQ(reports.stays, (Names{"Player", "Player"}));

    walk(player, at + Vector3(0.0f, 0.0f, 8.0f));
    EXPECT_EQ(reports.exits, (Names{"Decoy", "Player"}));
    EXPECT_TRUE(volume.Targets().empty());
}

// A particle fired along +z at a body standing across its path, 3 units out.
TEST_F(HitDetectionTest, AParticleStrikingACharacterOnAFilteredTagIsOneHit) {
    struct Case { const char* why; const char* layer; const char* tag; bool character; bool disabled; Names hits; };
    // The layer is Enemy in each case, so the particle collides every time; the tag and the
    // character then decide whether that collision is a hit.
    const Case cases[] = {
        {"an enemy", "Enemy", "Enemy", true, false, {"Target#1"}},
        {"disabling the source does not stop particle hits", "Enemy", "Enemy", true, true, {"Target#1"}},
        {"a tag outside the filter", "Enemy", "Player", true, false, {}},
        {"a body without a character", "Enemy", "Enemy", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform::GameObject& target = Body("Target", {0.0f, 0.0f, 3.0f}, c.layer);
        target.SetTag(c.tag);
        platform::CapsuleCollider& volume = *target.GetComponent<platform::CapsuleCollider>();
        volume.SetRadius(2.0f);   // wider than the emitter's cone at this distance
        volume.SetHeight(6.0f);
        if (c.character) {
            target.AddComponent<TargetDummy>().MaxHealth = 100;
        }
        platform::GameObject& stream = engine.ActiveScene().CreateObject("Stream");
        stream.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        stream.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        // No rate, no bursts and no play on awake: the one particle comes from Emit below, so a
        // second hit could not come from a second particle.
        platform::ParticleSystem& particles = stream.AddComponent<platform::ParticleSystem>(
            platform::ParticleSystemMain{.startLifetime = 2.0f, .startSpeed = 10.0f, .playOnAwake = false},
            platform::ParticleSystemEmission{.rateOverTime = 0.0f, .bursts = {}});
        particles.Collision().enabled = true;
        particles.Collision().collidesWith = platform::LayerMask::GetMask("Enemy");
        ParticleHitCollider& source = stream.AddComponent<ParticleHitCollider>();
        source.SetHitProperty(0, {"Enemy"});
        Reports reports;
        reports.Listen(source);
        if (c.disabled) {
            source.Disable();
        }
        engine.RunFrame();
        particles.Emit(1);
        engine.RunFor(0.5);
        EXPECT_EQ(reports.HitNames(), c.hits);
        // At speed 10 the particle meets the body after about 0.1 seconds and could live for 2, so
        // a count of 0 after 0.5 seconds cannot come from old age.
        EXPECT_EQ(particles.ParticleCount(), 0) << "the particle died on the body";
        platform::Object::Destroy(&target);
        platform::Object::Destroy(&stream);
        engine.RunFrame();
    }
}

}  // namespace
}  // namespace game
