#include "platform/sdk/SavedGameConflict.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Strategy = GameService::ConflictStrategy;
using Choice = SavedGameConflict::Choice;
using namespace std::chrono_literals;

struct ConflictCase {
    const char*         why;
    Strategy            strategy;
    std::chrono::milliseconds originalPlayed;
    int                 originalSavedAt;      // seconds after the epoch
    std::chrono::milliseconds unmergedPlayed;
    int                 unmergedSavedAt;
    Choice              expected;
};

class ConflictRule : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(ConflictRule, KeepsTheCopyTheStrategyNames) {
    const ConflictCase& c = GetParam();
    GameService::SavedGameMetadata original;
    original.totalTimePlayed = c.originalPlayed;
    original.lastModified = GameService::TimePoint(std::chrono::seconds(c.originalSavedAt));
    GameService::SavedGameMetadata unmerged;
    unmerged.totalTimePlayed = c.unmergedPlayed;
    unmerged.lastModified = GameService::TimePoint(std::chrono::seconds(c.unmergedSavedAt));
    EXPECT_EQ(SavedGameConflict::Resolve(c.strategy, original, unmerged), c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConflictRule, ::testing::Values(
    ConflictCase{"longer play wins though saved earlier", Strategy::UseLongestPlaytime, 100s, 50, 200s, 10, Choice::Unmerged},
    ConflictCase{"shorter play loses though saved later", Strategy::UseLongestPlaytime, 200s, 10, 100s, 50, Choice::Original},
    ConflictCase{"equal play: the later save", Strategy::UseLongestPlaytime, 100s, 10, 100s, 50, Choice::Unmerged},
    ConflictCase{"equal in all: the original stays", Strategy::UseLongestPlaytime, 100s, 10, 100s, 10, Choice::Original},
    ConflictCase{"later save wins though played less", Strategy::UseMostRecentlySaved, 200s, 10, 100s, 50, Choice::Unmerged},
    ConflictCase{"same moment: the longer play", Strategy::UseMostRecentlySaved, 100s, 10, 200s, 10, Choice::Unmerged},
    ConflictCase{"original whatever it holds", Strategy::UseOriginal, 1s, 1, 999s, 999, Choice::Original},
    ConflictCase{"unmerged whatever it holds", Strategy::UseUnmerged, 999s, 999, 1s, 1, Choice::Unmerged}));

}  // namespace
}  // namespace platform
