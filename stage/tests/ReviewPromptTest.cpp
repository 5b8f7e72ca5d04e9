// The store-review prompt as a player meets it: over the result screen of the game scene as
// shipped, after the finished run the counter says is due.
#include "foundation/prefs/Prefs.h"
#include "foundation/table/TableMgr.h"
#include "platform/sdk/FakeUrlOpener.h"
#include "platform/sdk/UrlOpener.h"
#include "services/native/HexolithNative.h"
#include "services/native/ReviewPopup.h"
#include "stage/tests/IngameSceneRig.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {
namespace {

using platform::UiTestDriver;

constexpr const char* kPrompt = "UI Root/ReviewPopup/Frame";
constexpr const char* kAccept = "UI Root/ReviewPopup/Frame/Choose/Ok";
constexpr const char* kLater = "UI Root/ReviewPopup/Frame/Choose/Cancel";
constexpr const char* kSkipRevival = "RevivalSelection/Frame/btJump";

struct ReviewPromptTest : ::testing::Test, IngameSceneRig {
    // Not owned: the installed opener belongs to UrlOpener, and this pointer is good until
    // TearDown installs nothing in its place.
    platform::FakeUrlOpener* urls = nullptr;

    void SetUp() override {
        auto opener = std::make_unique<platform::FakeUrlOpener>();
        // Taken before the move below, which leaves the unique_ptr empty.
        urls = opener.get();
        platform::UrlOpener::Install(std::move(opener));
    }
    void TearDown() override { platform::UrlOpener::Install(nullptr); }

    // The app started with this many finished runs counted, as the logo scene starts it.
    void StartCounting(int storedRuns) const {
        // The count is stored before init runs, so that init starts from it.
        platform::Prefs::Shared().SetInt("ReviewCount", storedRuns);
        HexolithNative::Instance().init();
    }
    // A run played to its result screen: every revival offered is skipped.
    void FinishRun() {
        EnterRun();
        RevivalSelection& revival = Find<RevivalSelection>();
        // Each skipped revival may be followed by another offer or by the result, so the player
        // dies repeatedly until the result flag is set. Five deaths is the upper bound that keeps
        // a run which never ends from looping forever.
        for (int death = 0; death < 5 && !IngameMgr::isResult; ++death) {
            Die();
            // A death leads either to an offer or straight to the result, and the wait accepts
            // both.
            ASSERT_TRUE(RunUntil([&] { return Shown(revival) || IngameMgr::isResult; }, 5.0));
            if (Shown(revival)) {
                ASSERT_TRUE(UiTestDriver::PressButton(kSkipRevival));
            }
            engine->RunFor(0.5);
        }
        ASSERT_TRUE(RunUntil([&] { return Shown(Find<IngameResult>()); }, 5.0));
        engine->RunFrames(2);
    }
    // A prompt that is not found counts as not shown. One that is found must have its parents
    // active as well.
    static bool PromptShown() {
        const platform::GameObject* prompt = platform::GameObject::Find(kPrompt);
        return prompt != nullptr && prompt->ActiveInHierarchy();
    }
};

// Two stored runs plus the one played here make three, the count at which the prompt is due.
TEST_F(ReviewPromptTest, TheThirdFinishedRunBringsThePromptAndAcceptingOpensTheStorePage) {
    StartCounting(2);
    FinishRun();
    ASSERT_TRUE(PromptShown()) << "over the result screen";
    EXPECT_EQ(ReviewPopup::instance->lbContent->Text(), TableMgr::LocalizeString("PKD6"));
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 1);

    ASSERT_TRUE(UiTestDriver::PressButton(kAccept));
    EXPECT_EQ(GameDataMgr::playerData.reviewState, 1);
    EXPECT_FALSE(PromptShown());
    ASSERT_EQ(urls->Opened().size(), 1u);
    // rfind at position 0 is a starts-with test: the link must lead to a store page, while the id
    // after the prefix is left open.
    EXPECT_EQ(urls->Opened().front().rfind("market://details?id=", 0), 0u) << urls->Opened().front();
}

TEST_F(ReviewPromptTest, LaterOnlyClosesThePromptAndARunNotYetDueShowsNone) {
    StartCounting(2);
    FinishRun();
    ASSERT_TRUE(PromptShown());
    ASSERT_TRUE(UiTestDriver::PressButton(kLater));
    EXPECT_FALSE(PromptShown());
    // Accepting sets this state to 1, so 0 shows that putting the prompt off is not recorded as an
    // answer.
    EXPECT_EQ(GameDataMgr::playerData.reviewState, 0);
    EXPECT_TRUE(urls->Opened().empty());
    EXPECT_TRUE(UiTestDriver::PressButton("IngameResult/Frame/btLobby")) << "the result screen is free again";

    // Starts over with a count of 0. The run played next is the first, short of the third that is
    // due.
    StartProcess();
    StartCounting(0);
    FinishRun();
    EXPECT_FALSE(PromptShown()) << "the first run of a fresh count";
}

}  // namespace
}  // namespace game::testing
