/*
 * Chooses between two copies of a saved game by comparing their metadata. Resolve maps the
 * strategy to an ordered pair of measures and lets Compare apply them, or returns a fixed side
 * without looking at the metadata.
 */
#include "platform/sdk/SavedGameConflict.h"

namespace platform {
namespace {

using Choice = SavedGameConflict::Choice;
using Metadata = GameService::SavedGameMetadata;

// Unmerged only when it is strictly ahead by the first measure, or level there and ahead by the
// second.
template <typename First, typename Second>
Choice Compare(const Metadata& original, const Metadata& unmerged, First first, Second second) {
    // The second measure counts only when the first is equal. With play times of 100 each and save
    // times of 5 for the original and 7 for the unmerged copy, the longest-playtime strategy picks
    // Unmerged; with 5 and 5 it picks Original.
    if (first(unmerged) != first(original)) {
        return first(unmerged) > first(original) ? Choice::Unmerged : Choice::Original;
    }
    return second(unmerged) > second(original) ? Choice::Unmerged : Choice::Original;
}

auto PlayedTime(const Metadata& game) {
    return game.totalTimePlayed;
}

auto LastModified(const Metadata& game) {
    return game.lastModified;
}

}  // namespace

SavedGameConflict::Choice SavedGameConflict::Resolve(GameService::ConflictStrategy strategy, const Metadata& original,
                                                     const Metadata& unmerged) {
    switch (strategy) {
        case GameService::ConflictStrategy::UseLongestPlaytime:
            return Compare(original, unmerged, PlayedTime, LastModified);
        case GameService::ConflictStrategy::UseMostRecentlySaved:
            return Compare(original, unmerged, LastModified, PlayedTime);
        case GameService::ConflictStrategy::UseOriginal:
            return Choice::Original;
        case GameService::ConflictStrategy::UseUnmerged:
            return Choice::Unmerged;
    }
    // Reached only for a value outside the four cases, which keeps the original.
    return Choice::Original;
}

}  // namespace platform
