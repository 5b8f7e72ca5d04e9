#pragma once

#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One finished run in the local ranking.
struct RankingInfo {
    static constexpr std::uint32_t kRecordId = RecordTag("RANK");
    // Version 1 entries kept the wave's row index, one below the wave reached.
    static constexpr std::uint16_t kVersion = 2;

    std::string              equipCharacterID;  // stays empty in entries a run creates
    std::string              equipCharacterSkin;
    std::string              equipWeaponID;
    std::string              equipPet;
    std::int32_t             waveCount = 0;         // the wave the run reached, from 1
    std::int32_t             enemyCount = 0;
    std::int32_t             score = 0;
    std::vector<std::string> selectSkill;
    std::vector<std::string> selectItem;

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const RankingInfo&) const = default;
};

}  // namespace game
