#pragma once

#include "foundation/profile/Vecter.h"
#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

// The player's part of the run snapshot, written by the player and ability managers.
struct IngamePlayerInfo {
    static constexpr std::uint32_t kRecordId = RecordTag("IGPL");
    static constexpr std::uint16_t kVersion = 1;

    static constexpr std::int32_t kRevivalsPerRun = 3;

    std::map<std::string, std::int32_t> abilityInfos;  // ability id to level, levels above 0
    Vecter              cameraPosition;
    Vecter              cameraRotation;
    Vecter              characterPosition;
    Vecter              characterRotation;
    Vecter              petPosition;
    Vecter              petRotation;
    bool                isRevivalMiniGunState = false;
    std::int32_t        revaivalCount = kRevivalsPerRun;
    float               revaivalTime = 0.0f;
    std::int32_t        gold = 0;
    std::int32_t        level = 0;
    std::int32_t        health = 0;
    std::int32_t        exp = 0;
    std::int32_t        score = 0;
    float               playTime = 0.0f;
    float               skillCoolTime = 0.0f;
    float               skillTime = 0.0f;
    float               overheat = 0.0f;

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const IngamePlayerInfo&) const = default;
};

}  // namespace game
