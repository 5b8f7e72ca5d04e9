#pragma once

#include "foundation/profile/EnemyInfo.h"
#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// The wave director's part of the run snapshot.
struct IngameEnemyInfo {
    static constexpr std::uint32_t kRecordId = RecordTag("IGEN");
    static constexpr std::uint16_t kVersion = 1;

    std::vector<EnemyInfo>              enemyInfos;
    std::map<std::string, std::int32_t> enemyCounts;  // per enemy entry of the wave
    std::int32_t                        nextEnemyCount = 0;
    std::int32_t                        enemyCount = 0;  // kills in the run
    std::int32_t                        waveCount = 1;   // row index of the wave, from 0
    float                               waitingTime = 0.0f;  // break time left

    // The wave the player reached, as the screens and events count it.
    std::int32_t        WaveNumber() const { return waveCount + 1; }
    // Counts not below 0, times finite, every enemy's numbers in range; true when something had
    // to change. The wave is checked against the stage by the wave director.
    bool                ClampToPlay();

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const IngameEnemyInfo&) const = default;
};

}  // namespace game
