/*
 * Checks when the review prompt opens and what each answer to it does, in the scene that
 * NativeFixture sets up. Each UseanAppReview call counts as one finished run, and the run count
 * and the review state decide whether the box opens. Restart is used to tell what was stored from
 * what was only in memory.
 */
#include "services/tests/NativeFixture.h"

#include "foundation/prefs/Prefs.h"

#include <vector>

namespace game::testing {
namespace {

using ReviewTest = NativeFixture;

// Finishes runs one by one and notes after which ones the prompt was open; the prompt is
// answered at once, accepted at the run named by acceptAt.
std::vector<int> PromptedRuns(HexolithNative& native, ReviewPopup& box, int runs, int acceptAt) {
    std::vector<int> prompted;
    for (int run = 1; run <= runs; ++run) {
        native.UseanAppReview();
        if (box.isShow) {
            prompted.push_back(run);
            (run == acceptAt ? box.btChooseAccept : box.btChooseCancel)->RunHandlers();
            // The box must be closed before the next run, or that run would be noted as prompted
            // too.
            EXPECT_FALSE(box.isShow) << "run " << run;
        }
    }
    return prompted;
}

struct ScheduleCase {
    const char*         why;
    int                 runs;
    int                 acceptAt;
    std::vector<int>    prompted;
};

class ReviewSchedule : public NativeFixture, public ::testing::WithParamInterface<ScheduleCase> {};

// Declined prompts come at runs 3, 13 and 23; the next, at 33, lies beyond the 25 played.
// Accepting at 13 removes the one at 23.
TEST_P(ReviewSchedule, PromptsAtTheThirdRunThenEveryTenthUntilAccepted) {
    const ScheduleCase& c = GetParam();
    EXPECT_EQ(PromptedRuns(native(), *box, c.runs, c.acceptAt), c.prompted) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewSchedule,
    ::testing::Values(ScheduleCase{"declined every time", 25, 0, {3, 13, 23}},
                      ScheduleCase{"accepted at the first prompt", 25, 3, {3}},
                      ScheduleCase{"accepted at the second prompt", 25, 13, {3, 13}},
                      ScheduleCase{"too few runs", 2, 0, {}}));

TEST_F(ReviewTest, AcceptingRaisesTheReviewStateSavesItAndOpensTheStorePage) {
    for (int run = 0; run < 3; ++run) {
        native().UseanAppReview();
    }
    ASSERT_TRUE(box->isShow);
    // The open prompt sits on the stack above the entry that was already there.
    EXPECT_EQ(screen->stack.Count(), 2);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::ReviewPopupShowCount, 0), 1);
    box->btChooseAccept->RunHandlers();

    EXPECT_EQ(screen->stack.Count(), 1);
    EXPECT_EQ(urls->Opened(), (std::vector<std::string>{"market://details?id=com.example.game"}));
    // Reading the state after a restart proves that it was saved.
    Restart();
    EXPECT_EQ(GameDataMgr::playerData.reviewState, 1);
}

TEST_F(ReviewTest, TheBackKeyOnThePromptCancels) {
    for (int run = 0; run < 3; ++run) {
        native().UseanAppReview();
    }
    ASSERT_TRUE(box->isShow);
    // Closes the top entry, as the back key does; it must count as cancel, not as an answer.
    screen->stack.Peek()->Close(screen->stack);
    EXPECT_FALSE(box->isShow);
    EXPECT_EQ(screen->stack.Count(), 1);
    EXPECT_EQ(GameDataMgr::playerData.reviewState, 0);
    EXPECT_TRUE(urls->Opened().empty());
}

TEST_F(ReviewTest, TheCounterIsKeptAcrossARestart) {
    native().UseanAppReview();
    native().UseanAppReview();
    Restart();
    native().UseanAppReview();
    EXPECT_TRUE(box->isShow) << "the third finished run overall";
}

TEST_F(ReviewTest, AfterADeclinedFirstPromptARestartStillNeedsTenRuns) {
    for (int run = 0; run < 3; ++run) {
        native().UseanAppReview();
    }
    box->btChooseCancel->RunHandlers();
    Restart();
    // Nine runs stay quiet and the tenth prompts, which is the thirteenth overall.
    for (int run = 1; run < 10; ++run) {
        native().UseanAppReview();
        ASSERT_FALSE(box->isShow) << "run " << run;
    }
    native().UseanAppReview();
    EXPECT_TRUE(box->isShow);
}

TEST_F(ReviewTest, WithoutABoxInTheSceneThePromptDoesNothing) {
    platform::Object::Destroy(&box->GetGameObject());
    // Destroy takes effect with the frame. The box pointer is invalid afterwards, so only the
    // stack is checked.
    engine->RunFrames(1);
    for (int run = 0; run < 3; ++run) {
        native().UseanAppReview();
    }
    EXPECT_EQ(screen->stack.Count(), 1);
}

// The answer arrives as text: "-2" gives state 2 and "7" gives 3. State 2 already keeps the third
// run from prompting.
TEST_F(ReviewTest, ThePlatformsAnswerSetsTheReviewState) {
    native().UseanAppReviewResult("-2");
    EXPECT_EQ(GameDataMgr::playerData.reviewState, 2);
    native().UseanAppReview();
    native().UseanAppReview();
    native().UseanAppReview();
    EXPECT_FALSE(box->isShow);
    native().UseanAppReviewResult("7");
    EXPECT_EQ(GameDataMgr::playerData.reviewState, 3);
}

}  // namespace
}  // namespace game::testing
