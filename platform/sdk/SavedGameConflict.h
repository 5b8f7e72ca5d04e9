#pragma once

#include "platform/sdk/GameService.h"

namespace platform {

// The rule that settles two differing copies of one saved game. Ties fall to the other measure
// (the more recent save for the longest play, the longer play for the most recent save) and then
// to the original, so the service never swaps a copy for an equal one.
class SavedGameConflict {
public:
    enum class Choice { Original, Unmerged };

    static Choice       Resolve(GameService::ConflictStrategy strategy, const GameService::SavedGameMetadata& original,
                                const GameService::SavedGameMetadata& unmerged);
};

}  // namespace platform
