#pragma once

#include "foundation/profile/IngameEnemyInfo.h"
#include "foundation/profile/IngamePlayerInfo.h"
#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The snapshot of a running or interrupted game.
struct IngameData {
    static constexpr std::uint32_t kRecordId = RecordTag("INGM");
    static constexpr std::uint16_t kVersion = 3;

    IngamePlayerInfo    playerInfo;
    IngameEnemyInfo     enemyInfo;
    // The ability offer in progress; absent until the ability manager sets it.
    std::optional<std::vector<std::string>> abilitySelectionList;
    // Names the run once it reaches the manual slot, so its end can tell the slot holds its gold.
    std::string         runId;
    // Offers earned and not yet on the screen (waiting or queued behind the one shown).
    std::int32_t        pendingAbilitySelections = 0;

    // Both parts pulled into what play can reach; a change is logged.
    void                ClampToPlay();

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const IngameData&) const = default;
};

}  // namespace game
