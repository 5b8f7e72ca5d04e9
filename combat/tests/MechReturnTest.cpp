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
    int MechCount() {
        return static_cast<int>(engine.ActiveScene().FindObjectsOfType<AlternativeCharacter>().size());
    }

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

}  // namespace
}  // namespace game
