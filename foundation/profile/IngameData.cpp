/*
 * Bounds and serialises a run's snapshot by handing the player and enemy parts to their own
 * records and adding the fields of the run itself. Write sets the field order that Read must
 * follow, and fields of later versions come at the end.
 */
#include "foundation/profile/IngameData.h"

#include "platform/base/Log.h"

namespace game {

void IngameData::ClampToPlay() {
    // Both calls run before the test, because || would skip the enemy part once the player part
    // had changed.
    const bool player = playerInfo.ClampToPlay();
    const bool enemies = enemyInfo.ClampToPlay();
    if (player || enemies) {
        platform::Log::Warning("IngameData: the stored run held values play cannot reach; they are pulled into range");
    }
}

void IngameData::Write(RecordWriter& out) const {
    out.Write(playerInfo);
    out.Write(enemyInfo);
    // An absent offer and an empty one mean different things to the ability manager.
    out.Write(abilitySelectionList.has_value());
    if (abilitySelectionList) {
        out.Write(*abilitySelectionList);
    }
    out.Write(runId);
    out.Write(pendingAbilitySelections);
}

bool IngameData::Read(RecordReader& in, std::uint16_t version) {
    in.Read(playerInfo);
    in.Read(enemyInfo);
    bool hasSelection = false;
    in.Read(hasSelection);
    if (hasSelection) {
        std::vector<std::string> selection;
        if (in.Read(selection)) {
            abilitySelectionList = std::move(selection);
        }
    }
    // A field the stored version lacks keeps the value it had: on a fresh object, a version 2
    // record fills runId and leaves pendingAbilitySelections at 0.
    if (version >= 2) {
        in.Read(runId);
    }
    if (version >= 3) {
        in.Read(pendingAbilitySelections);
    }
    return in.Ok();
}

}  // namespace game
