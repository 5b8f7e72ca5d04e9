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
    // Bounds of what a run can reach, for a snapshot read back from the store.
    static constexpr std::int32_t kMaxLevel = 999;
    static constexpr float        kMaxPlayTime = 360000.0f;   // 100 hours
    static constexpr float        kMaxTimer = 3600.0f;        // cool-downs, revival and skill times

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

    // Gold and score stop at the 32-bit limit instead of wrapping.
    void                AddGold(std::int32_t amount);
    void                AddScore(std::int32_t amount);
    // Pulls every value into what play can reach: counts not below 0, levels and revivals in
    // range, times finite. Positions that are not finite become the origin, which the restorers
    // then check against the arena. True when something had to change.
    bool                ClampToPlay();

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const IngamePlayerInfo&) const = default;
};

}  // namespace game
