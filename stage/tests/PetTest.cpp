// The pet: whom it goes for, how it follows the player, and what its strikes deal.
#include "stage/tests/StageTestRig.h"

#include "combat/player/MechSwap.h"
#include "combat/run/PetLinks.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "stage/pet/PetAnimator.h"
#include "stage/pet/PetAttackerAI.h"

#include <deque>

namespace game {
namespace {

using platform::Vector3;

// The fixture gives the player this speed, and the expected follow and leash speeds of the pet are
// worked out from it.
constexpr float kPlayerSpeed = 5.0f;

// Height is dropped before measuring, so bodies at (0, 1, 0) and (3, 0, 4) are 5 apart whatever
// their difference in y.
float GroundDistance(const platform::Component& a, const platform::Component& b) {
    Vector3 gap = a.GetTransform().Position() - b.GetTransform().Position();
    gap.y = 0.0f;
    return gap.Magnitude();
}

struct PetFixture : StageFixture {
    PetFixture() { player->SetWorldMovespeed(kPlayerSpeed); }

    // A pet of the data set beside the player, set up from its record as the player manager does.
    PetAttackerAI& MakePet(const Vector3& position, std::string_view name = "Pet_Bulldog") {
        platform::GameObject* pet =
            platform::Instantiate(*ResourceMgr::GetPet(name), position, platform::Quaternion::Identity());
        // The record is what turns the copy into a fighter; without this call it would merely
        // stand there as a display piece.
        PetLinks::setAbility(*pet, *TableMgr::GetPetInfo(name));
        auto* ai = dynamic_cast<PetAttackerAI*>(PetAI::Of(*pet));
        // The cast gives null both when there is no pet AI and when it is of another kind. An
        // exception is used because a gtest ASSERT cannot leave a function that returns a
        // reference.
        if (ai == nullptr) {
            throw std::runtime_error("the pet template has no PetAttackerAI");
        }
        return *ai;
    }

    // An enemy that stands where it is made, of the given pet order.
    NpcCharacter& StandingEnemy(const Vector3& position, int petOrder) {
        NpcCharacter& enemy = Spawn("Walker", position);
        // With its AI off the enemy stays put, so the distances a case is built on keep their
        // meaning.
        enemy.npcAI->SetEnabled(false);
        // The enemy gets a private copy of its record before the pet order is changed; writing to
        // the record it came with could change other enemies that use the same one.
        records.push_back(*enemy.ability);
        records.back().petOrder = petOrder;
        enemy.ability = &records.back();
        return enemy;
    }

    // Takes away the enemies and pets a case made.
    void Clear() {
        for (const platform::Ref<NpcCharacter>& listed : EnemyMgr::enemyList) {
            if (NpcCharacter* enemy = listed.Get()) {
                platform::Object::Destroy(&enemy->GetGameObject());
            }
        }
        EnemyMgr::enemyList.clear();
        for (PetAI* pet : engine.ActiveScene().FindObjectsOfType<PetAI>(true)) {
            platform::Object::Destroy(&pet->GetGameObject());
        }
        // The frame lets the destruction take effect, so that the next case does not find
        // leftovers of this one.
        engine.RunFrame();
    }

    // Enemies hold pointers into this container. A deque keeps its elements in place when it grows
    // at the end, whereas a vector could move them and leave those pointers dangling.
    std::deque<NpcAbility> records;
};

TEST_F(PetFixture, TheTargetIsTheNearestToThePetOfTheLowestPetOrderWithinReachOfThePlayer) {
    struct Enemy { Vector3 position; int petOrder; };
    struct Case { std::vector<Enemy> enemies; int taken; const char* why; };
    // The pet stands at x = 2 and the player at the origin. In the first case order 0 is 8 from
    // the pet and order 1 only 5, yet order 0 wins. In the third the enemy at x = -8 is nearer to
    // the player (8 against 9) but farther from the pet (10 against about 9.2), so the other one
    // is taken. In the last both are about 6.3 from the pet.
    const Case cases[] = {
        {{{{10.0f, 0.0f, 0.0f}, 0}, {{-3.0f, 0.0f, 0.0f}, 1}}, 0, "order 0 first, though order 1 is nearer"},
        {{{{-14.0f, 0.0f, 0.0f}, 0}, {{9.0f, 0.0f, 4.0f}, 1}, {{6.0f, 0.0f, 0.0f}, 1}}, 2,
         "an order-0 enemy 14 from the player does not count; the nearest order 1 does"},
        {{{{-8.0f, 0.0f, 0.0f}, 0}, {{0.0f, 0.0f, 9.0f}, 0}}, 1, "of one order, the nearest to the pet, not the player"},
        {{{{0.0f, 0.0f, -6.0f}, 1}, {{0.0f, 0.0f, 6.0f}, 1}}, 0, "a tie goes to the first listed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<NpcCharacter*> made;
        for (const Enemy& e : c.enemies) {
            made.push_back(&StandingEnemy(e.position, e.petOrder));
        }
        // The pet is made after the enemies, so its first choice is made with all of them present.
        PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f});
        engine.RunFrame();
        EXPECT_EQ(pet.targetEnemy.Get(), made[static_cast<std::size_t>(c.taken)]);
        Clear();
    }
}

TEST_F(PetFixture, ThePetKeepsItsTargetWhenANearerEnemyComes) {
    PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f});
    NpcCharacter& first = StandingEnemy({8.0f, 0.0f, 0.0f}, 1);
    engine.RunFrame();
    ASSERT_EQ(pet.targetEnemy.Get(), &first);
    // The newcomer stands 1 from the pet and has the lower pet order, so it would win a fresh
    // choice on both counts. Its place is taken from the pet's current position because the pet
    // has already begun to move.
    StandingEnemy({pet.GetTransform().Position().x - 1.0f, 0.0f, 0.0f}, 0);
    RunFor(0.5f);
    EXPECT_EQ(pet.targetEnemy.Get(), &first);
}

TEST_F(PetFixture, ThePlayerRunningPastThirteenBreaksTheLeash) {
    struct Case { float playerAway; bool keeps; const char* why; };
    const Case cases[] = {
        {12.5f, true, "within 13 the pet fights on"},
        {14.0f, false, "past 13 it drops the target and runs after the player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The case before has moved the player away, so he is put back before the new enemy and
        // pet are placed.
        player->GetTransform().SetPosition(Vector3::Zero());
        NpcCharacter& enemy = StandingEnemy({0.0f, 0.0f, 6.0f}, 0);
        // The enemy must outlast the pet's strikes; if it died, the target would be lost for a
        // reason that has nothing to do with the leash.
        enemy.isInvincible.Hold(HeldFlag::Reason::Revival);
        PetAttackerAI& pet = MakePet({0.0f, 0.0f, 3.0f});
        engine.RunFrame();
        ASSERT_EQ(pet.targetEnemy.Get(), &enemy);

        const Vector3 petAt = pet.GetTransform().Position();
        // The distance is laid out from the pet, not from the enemy. In the first case the player
        // ends up about 15.5 from the enemy, too far for a new choice, and the target is still
        // kept because the pet itself is only 12.5 away.
        player->GetTransform().SetPosition(petAt + Vector3{0.0f, 0.0f, -c.playerAway});
        // A swing under way is allowed to finish first; the frame after it gives the pet the
        // chance to decide about its target.
        ASSERT_TRUE(RunUntil([&pet] { return pet.petAnimator->MoveState(); }, 2.0f));
        engine.RunFrame();
        EXPECT_EQ(pet.targetEnemy.Get() == &enemy, c.keeps);
        if (!c.keeps) {
            EXPECT_FLOAT_EQ(pet.nav->speed, kPlayerSpeed * PetAttackerAI::kLeashSpeedFactor);
            EXPECT_TRUE(pet.GetComponent<platform::Animator>()->GetBool("Move"));
            const float before = GroundDistance(pet, *player);
            RunFor(1.0f);
            EXPECT_LT(GroundDistance(pet, *player), before - 3.0f) << "it closes in on the player";
        }
        Clear();
    }
}

// Two different limits keep the pet from flickering between rest and pursuit: it sets off at more
// than 6 and rests again only when much closer. The player is placed relative to the resting spot,
// so 5.5 and 6.5 are the true gaps on either side of the first limit.
TEST_F(PetFixture, ARestingPetFollowsOnlyPastSixAndSettlesAgainWithinThree) {
    PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f});
    RunFor(0.5f);
    ASSERT_TRUE(pet.isIdle);
    const Vector3 restingAt = pet.GetTransform().Position();

    player->GetTransform().SetPosition(restingAt + Vector3{-5.5f, 0.0f, 0.0f});
    RunFor(1.0f);
    EXPECT_TRUE(pet.isIdle) << "5.5 away: still resting";
    EXPECT_TRUE(pet.nav->isStopped);
    EXPECT_LT((pet.GetTransform().Position() - restingAt).Magnitude(), 0.05f);

    player->GetTransform().SetPosition(restingAt + Vector3{-6.5f, 0.0f, 0.0f});
    engine.RunFrame();
    EXPECT_FALSE(pet.isIdle) << "6.5 away: it follows";
    EXPECT_FALSE(pet.nav->isStopped);
    EXPECT_FLOAT_EQ(pet.nav->speed, kPlayerSpeed);

    ASSERT_TRUE(RunUntil([&pet] { return pet.isIdle; }, 5.0f)) << "and comes to rest again";
    EXPECT_LT(GroundDistance(pet, *player), pet.idleMinLength + PetAttackerAI::kIdleSettle);
    EXPECT_GT(GroundDistance(pet, *player), 2.0f) << "near the follow point, 3 from the player";
}

TEST_F(PetFixture, EachStrikeDealsThePetsDamageAtItsCurrentLevel) {
    PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f});
    const std::vector<float>& values = TableMgr::GetAbilityValue(TableMgr::GetPetInfo("Pet_Bulldog")->PublicAbility[0])->levelValue;
    // Two levels are needed, since the test reads the damage at level 0 and again at level 1.
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(pet.damage, static_cast<int>(values[0]));

    PetLinks::setLevel(pet.GetGameObject(), PetAI::Ability::kPublic, 0, 1);
    EXPECT_EQ(pet.damage, static_cast<int>(values[1]));
    EXPECT_EQ(PetLinks::getLevel(pet.GetGameObject(), PetAI::Ability::kPublic, 0), 1);

    NpcCharacter& enemy = StandingEnemy({4.0f, 0.0f, 0.0f}, 0);
    enemy.SetHealth(100000);
    const int before = enemy.Health;
    // The wait ends on the first frame that shows a loss, so the difference is a single strike.
    // The large health keeps that strike from being cut short by the enemy's death.
    ASSERT_TRUE(RunUntil([&enemy, before] { return enemy.Health < before; }, 4.0f));
    EXPECT_EQ(before - enemy.Health, static_cast<int>(values[1]));
}

TEST_F(PetFixture, ASwingStrikesOnceWhenItBeginsAndOnlyWithinReach) {
    struct Case { float enemyAway; bool isBegin; bool strikes; const char* why; };
    const Case cases[] = {
        {2.0f, true, true, "the swing begins with the target in reach"},
        {2.0f, false, false, "the swing's end strikes nothing"},
        {6.0f, true, false, "the target stepped out of reach"},
    };
    PetAttackerAI& pet = MakePet({0.0f, 0.0f, 3.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        NpcCharacter& enemy = StandingEnemy({0.0f, 0.0f, 3.0f + c.enemyAway}, 0);
        enemy.SetHealth(100000);
        // Target and swing event are set by hand, so reach and phase are tested without waiting
        // for an animation. The pet stands at z = 3 and serves all the cases; each enemy is killed
        // before the next one is placed.
        pet.targetEnemy = &enemy;
        pet.AttackEvent(c.isBegin);
        EXPECT_EQ(enemy.Health < 100000, c.strikes);
        Kill(enemy);
    }
}

TEST_F(PetFixture, AFightCountsOneStrikePerSwing) {
    PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f});
    NpcCharacter& enemy = StandingEnemy({4.0f, 0.0f, 0.0f}, 0);
    enemy.SetHealth(100000);
    int swings = 0;
    bool wasAttacking = false;
    const float end = platform::Time::GameTime() + 6.0f;
    while (platform::Time::GameTime() < end) {
        engine.RunFrame();
        const bool attacking = !pet.petAnimator->MoveState();
        // A swing is counted on the frame where attacking turns from false to true. The sequence
        // no, yes, yes, no, yes counts as 2, however many frames a swing lasts.
        swings += attacking && !wasAttacking ? 1 : 0;
        wasAttacking = attacking;
    }
    // A swing begun near the end of the six seconds is already counted, so it is left to finish
    // before the damage is added up.
    ASSERT_TRUE(RunUntil([&pet] { return pet.petAnimator->MoveState(); }, 2.0f)) << "the last swing ends";
    ASSERT_GE(swings, 2);
    // A strike on both the start and the end of a swing would give twice this sum.
    EXPECT_EQ(100000 - enemy.Health, swings * pet.damage);
}

TEST_F(PetFixture, WhenThePlayerDiesThePetStopsWhereItIs) {
    PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f});
    // The player is now 10 from the pet, past the follow distance, so the pet is on the move when
    // he dies and has something to stop.
    player->GetTransform().SetPosition({-8.0f, 0.0f, 0.0f});
    RunFor(0.3f);
    ASSERT_FALSE(pet.isIdle);
    player->isDead = true;
    engine.RunFrame();
    // Taken after the frame in which the pet can notice the death, so movement before that frame
    // does not count against it.
    const Vector3 stoppedAt = pet.GetTransform().Position();
    RunFor(1.0f);
    EXPECT_FALSE(pet.nav->Enabled());
    EXPECT_LT((pet.GetTransform().Position() - stoppedAt).Magnitude(), 0.01f);
    EXPECT_FALSE(pet.GetComponent<platform::Animator>()->GetBool("Move"));
}

TEST_F(PetFixture, ThePetFollowsTheBodyThePlayerSwapsInto) {
    PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f});
    engine.RunFrame();
    // The first body is remembered before AddPlayer, so the comparison below does not depend on
    // what the fixture's player refers to afterwards.
    StandInPlayer* const walker = player;
    StandInPlayer& mech = AddPlayer({20.0f, 0.0f, 0.0f});
    // A second body in the scene changes nothing by itself; the pet moves over when bodyChanged is
    // called. The check that the callback is set comes first, as calling an empty one would fail.
    ASSERT_EQ(pet.playerCharacter.Get(), walker);
    ASSERT_TRUE(MechSwap::bodyChanged);
    MechSwap::bodyChanged(mech);
    EXPECT_EQ(pet.playerCharacter.Get(), &mech);
}

TEST_F(PetFixture, ThePlayerManagersRunPetFightsAndItsLobbyPetOnlyShows) {
    PlayerMgr& players = engine.ActiveScene().CreateObject("PlayerMgr").AddComponent<PlayerMgr>();
    players.CreatePet("Pet_Wildcat", false);
    const PetAI* run = PetAI::Of(*players.pet());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->targetTypeId, "Pet_Wildcat");
    // The cast to a reference throws if the run's pet is of another kind, which fails the test
    // instead of reading a wrong object.
    EXPECT_GT(dynamic_cast<const PetAttackerAI&>(*run).damage, 0);
    players.CreatePet("Pet_Wildcat", true);
    // The pet is fetched from the manager again after this frame, because the second CreatePet has
    // replaced the one that fought.
    engine.RunFrame();
    EXPECT_EQ(PetAI::Of(*players.pet()), nullptr);
}

TEST_F(PetFixture, EveryShippedPetFightsWithItsOwnRecord) {
    for (const char* name : {"Pet_Bulldog", "Pet_Wildcat", "Pet_Drone"}) {
        SCOPED_TRACE(name);
        const PetInfo* info = TableMgr::GetPetInfo(name);
        ASSERT_NE(info, nullptr);
        PetAttackerAI& pet = MakePet({2.0f, 0.0f, 0.0f}, name);
        EXPECT_EQ(pet.targetTypeId, name) << "the ability manager looks the record up by it";
        // The expected damage is looked up through the pet's own record at level 0, so a pet set
        // up with another pet's ability is caught wherever their values differ.
        EXPECT_EQ(pet.damage, static_cast<int>(TableMgr::GetAbilityValue(info->PublicAbility[0])->levelValue[0]));
        EXPECT_GT(pet.damage, 0);
        EXPECT_FALSE(pet.attackSound.empty());
        Clear();
    }
}

TEST_F(PetFixture, ACopyWithoutItsRecordOnlyShows) {
    platform::GameObject* copy =
        platform::Instantiate(*ResourceMgr::GetPet("Pet_Bulldog"), {2.0f, 0.0f, 0.0f}, platform::Quaternion::Identity());
    const Vector3 at = copy->GetTransform().Position();
    // The player goes 12 away, twice the distance at which a resting pet would set off, so a copy
    // that had become active would be seen to move.
    player->GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
    RunFor(1.0f);
    EXPECT_LT((copy->GetTransform().Position() - at).Magnitude(), 0.01f) << "a shop tile's pet stays on its tile";
}

}  // namespace
}  // namespace game
