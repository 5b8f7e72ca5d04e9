/*
 * Starts the countdown overlay through the AbilityOfferView hooks while the time scale is 0, and
 * watches what it shows frame by frame. The hooks are static state that outlives a test, so they
 * are cleared before the overlay is created and again at the end. The tests show, hide and poll
 * the countdown only through these hooks, and read the overlay's own members just to see the
 * result.
 */
#include "combat/run/AbilityOfferView.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/time/Time.h"
#include "platform/ui/BoxCollider2D.h"
#include "stage/StageComponents.h"
#include "stage/screens/ContinueGameCount.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace game {
namespace {

// The shipped countdown overlay on a stopped game, driven as the ability manager drives it.
struct ContinueGameCountTest : ::testing::Test {
    // The fixed rate lets the tests turn frames into seconds: 30 frames are one second.
    platform::Engine engine{platform::EngineSettings{.frameRate = 30.0f}};
    ContinueGameCount* countdown = nullptr;

    void SetUp() override {
        platform::EngineServices::AddStandardSystems(engine);
        platform::RegisterPlatformComponents();
        RegisterFoundationUiComponents();
        RegisterStageComponents();
        // This has to come before the prefab is instantiated, as clearing later would remove the
        // hooks the new overlay has put in place.
        AbilityOfferView::Clear();
        platform::GameObject* copy = platform::Instantiate(*platform::Resources::LoadPrefab("UI/Ingame/ContinueGameCount"));
        countdown = copy->GetComponent<ContinueGameCount>();
        // The overlay gets its first frame at normal speed; time stops only after that.
        engine.RunFrame();
        platform::Time::SetTimeScale(0.0f);
    }
    void TearDown() override { AbilityOfferView::Clear(); }

    bool BackdropShown() const { return countdown->spBack->GetGameObject().ActiveSelf(); }
    bool DigitShown() const { return countdown->lbCount->GetGameObject().ActiveSelf(); }
};

TEST_F(ContinueGameCountTest, CountsOnRealTimeWhileTheGameIsStoppedAndReleasesItAfterTheLastDigit) {
    ASSERT_TRUE(AbilityOfferView::showCountdown && AbilityOfferView::isCountdownDone) << "the overlay is the ability manager's countdown";
    EXPECT_FALSE(BackdropShown());
    AbilityOfferView::showCountdown(true);
    EXPECT_TRUE(BackdropShown());
    EXPECT_TRUE(countdown->spBack->GetComponent<platform::BoxCollider2D>()->Enabled()) << "touch is blocked while counting";

    std::vector<std::string> digits;  // each frame's digit while it is shown
    int framesCounted = 0;
    // The limit of 300 frames, 10 s at this rate, ends the loop if the countdown never finishes,
    // and the assertion after it then fails.
    while (!AbilityOfferView::isCountdownDone() && framesCounted < 300) {
        engine.RunFrame();
        ++framesCounted;
        // Frames with an active but still empty label are left out, so the first entry is a real
        // digit.
        if (DigitShown() && !countdown->lbCount->text().empty()) {
            digits.push_back(countdown->lbCount->text());
        }
    }
    ASSERT_TRUE(countdown->isStart) << "the countdown finishes at time scale 0";
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f) << "giving the game back its speed is the ability manager's";
    EXPECT_NEAR(framesCounted / 30.0, ContinueGameCount::kLeadIn + ContinueGameCount::kResumeCount, 0.1);

    ASSERT_FALSE(digits.empty());
    EXPECT_EQ(digits.front(), "3");
    EXPECT_EQ(std::count(digits.begin(), digits.end(), "3"), 1) << "3 shows for the first frame only";
    EXPECT_EQ(digits.back(), "0") << "the game is released only after the last digit";
    // One frame of 3 and about 30 each of 2, 1 and 0 make some 91 frames, or three seconds.
    for (const char* digit : {"2", "1", "0"}) {
        EXPECT_NEAR(std::count(digits.begin(), digits.end(), digit), 30, 1) << digit << " shows for about a second";
    }
    EXPECT_FALSE(DigitShown());
    EXPECT_FALSE(countdown->spBack->GetComponent<platform::BoxCollider2D>()->Enabled()) << "touch is free once released";

    EXPECT_TRUE(BackdropShown()) << "the backdrop fades out after the release";
    // The time scale is still 0 here, so the fade has to run on real time as well.
    engine.RunFor(ContinueGameCount::kFadeSeconds + 0.1);
    EXPECT_FALSE(BackdropShown());
    EXPECT_FLOAT_EQ(countdown->spBack->Alpha(), 0.0f);
}

TEST_F(ContinueGameCountTest, HideTakesTheOverlayAwayAtOnceAndNeverReleases) {
    AbilityOfferView::showCountdown(true);
    engine.RunFor(1.5);
    AbilityOfferView::showCountdown(false);
    EXPECT_FALSE(BackdropShown());
    EXPECT_FALSE(DigitShown());
    // A countdown that went on running while hidden would have these further 4 s in which to set
    // isStart.
    engine.RunFor(4.0);
    EXPECT_FALSE(countdown->isStart) << "a hidden countdown is not the one the run waits for";
    EXPECT_FALSE(BackdropShown());
}

TEST_F(ContinueGameCountTest, AGoneOverlayCountsAsFinishedSoAContinuedRunIsNeverHeld) {
    // The overlay goes while its hooks stay set, so from here on the test works through the hooks
    // alone and leaves the countdown pointer untouched.
    engine.DestroyImmediate(countdown->GetGameObject());
    ASSERT_TRUE(AbilityOfferView::isCountdownDone);
    EXPECT_TRUE(AbilityOfferView::isCountdownDone());
    AbilityOfferView::showCountdown(true);  // nothing to show, nothing breaks
}

}  // namespace
}  // namespace game
