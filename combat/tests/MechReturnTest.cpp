#include "PlayerTestRig.h"

#include "combat/player/AlternativeCharacter.h"

namespace game {
namespace {

using platform::Vector3;

constexpr int kVideoRevival = 2;
constexpr double kLongestRevival = 40.0;
// How far the body may be from the mech's last place a few frames after the return.
constexpr float kReturnSlack = 2.0f;

// The player on the game's 50 Hz physics with a thumb on the move stick all the time, as the
// autopilot plays: at 60 frames a second some frames have no physics step of their own.
struct MechReturnRig : PlayerRig {
    MechReturnRig() : PlayerRig(kGameFixedStep) { Move({1.0f, 0.0f}); }

    MechSwap& Swap() const { return MechSwap::Instance(); }
    bool InMech() const { return Swap().alternativeCharacter() != nullptr; }

    void Die() { player->Hit(player->health + 1000, HitType::Normal, false, false); }
    // Runs until the mech stands in, then until it has gone; the mech's last place is kept.
    Vector3 RunThroughTheMech() {
        EXPECT_TRUE(engine.RunUntil([this] { return InMech(); }, kLongestRevival)) << "the mech never came";
        Vector3 lastMechPlace;
        EXPECT_TRUE(engine.RunUntil(
            [this, &lastMechPlace] {
                if (const AlternativeCharacter* mech = Swap().alternativeCharacter()) {
                    lastMechPlace = mech->GetTransform().Position();
                    return false;
                }
                return true;
            },
            kLongestRevival))
            << "the mech never went";
        return lastMechPlace;
    }
    void ExpectBackInTheBodyAt(const Vector3& place, const char* why) {
        engine.RunFor(0.1);
        EXPECT_EQ(Swap().state(), MechSwap::State::Player) << why;
        EXPECT_EQ(hub->playerCharacter.Get(), player) << why;
        EXPECT_LT((Position() - place).Magnitude(), kReturnSlack) << why << ": the body stays at " << Position().x
                                                                  << ", " << Position().z;
        EXPECT_EQ(MechCount(), 0) << why;
    }
};

// The return lands on every phase of the frame/physics beat, one case per frame of the offset.
class ReturnOnEveryFrameTest : public ::testing::TestWithParam<int>, public MechReturnRig {};

TEST_P(ReturnOnEveryFrameTest, FreeRevivalHandsTheBodyBackWhereTheMechStands) {
    const platform::LogCapture quiet;   // effect templates are the effects' own
    engine.RunFrames(GetParam());
    Die();
    player->RevivalProcess(kVideoRevival);
    const Vector3 mechPlace = RunThroughTheMech();
    ExpectBackInTheBodyAt(mechPlace, "after the revival's mech");
    const Vector3 before = Position();
    engine.RunFor(0.5);
    EXPECT_GT((Position() - before).Magnitude(), 1.0f) << "the stick steers the body again";
}

TEST_P(ReturnOnEveryFrameTest, HeavyArmourHandsTheBodyBackWhereTheMechStands) {
    const platform::LogCapture quiet;
    engine.RunFrames(GetParam());
    player->Skill2(nullptr);
    const Vector3 mechPlace = RunThroughTheMech();
    ExpectBackInTheBodyAt(mechPlace, "after the skill's mech");
}

INSTANTIATE_TEST_SUITE_P(FrameOffsets, ReturnOnEveryFrameTest, ::testing::Range(0, 6));

// However the mech is lost during the revival, the player is handed back where it was, and the
// revival's own ten seconds in the body follow at once.
struct MechLoss {
    const char*         what;
    void                (*lose)(MechSwap& swap, AlternativeCharacter& mech);
};

void PrintTo(const MechLoss& loss, std::ostream* out) {
    *out << loss.what;
}

class MechLossTest : public ::testing::TestWithParam<MechLoss>, public MechReturnRig {};

TEST_P(MechLossTest, PlayerComesBackAndTheRevivalGoesOn) {
    const MechLoss& loss = GetParam();
    const platform::LogCapture quiet;
    Die();
    player->RevivalProcess(kVideoRevival);
    ASSERT_TRUE(engine.RunUntil([this] { return InMech(); }, kLongestRevival));
    engine.RunFor(3.0);
    AlternativeCharacter* mech = Swap().alternativeCharacter();
    ASSERT_NE(mech, nullptr);
    const Vector3 mechPlace = mech->GetTransform().Position();
    loss.lose(Swap(), *mech);
    ASSERT_TRUE(engine.RunUntil([this] { return Swap().state() == MechSwap::State::Player; }, 1.0)) << loss.what;
    ExpectBackInTheBodyAt(mechPlace, loss.what);
    EXPECT_TRUE(player->IsReviving()) << loss.what;
    EXPECT_TRUE(player->isInvincible) << loss.what << ": the revival's time in the body";
    EXPECT_FALSE(player->isDead) << loss.what;
    engine.RunFor(9.5);
    EXPECT_TRUE(player->isInvincible) << loss.what;
    engine.RunFor(0.5);
    EXPECT_FALSE(player->IsReviving()) << loss.what << ": ten seconds after the return, not after the mech's full time";
    EXPECT_FALSE(player->isInvincible) << loss.what;
    EXPECT_EQ(hub->playerCharacter.Get(), player) << loss.what;
}

INSTANTIATE_TEST_SUITE_P(Ways, MechLossTest, ::testing::Values(
    MechLoss{"the mech dies", [](MechSwap&, AlternativeCharacter& mech) { mech.Dead(); }},
    MechLoss{"the mech's object is destroyed",
             [](MechSwap&, AlternativeCharacter& mech) { platform::Object::Destroy(&mech.GetGameObject()); }},
    MechLoss{"the mech's object is destroyed during the return", [](MechSwap& swap, AlternativeCharacter& mech) {
                 swap.ChangeReturn(true);
                 platform::Object::Destroy(&mech.GetGameObject());
             }}));

}  // namespace
}  // namespace game
