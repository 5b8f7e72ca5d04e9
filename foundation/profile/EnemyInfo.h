#pragma once

#include "foundation/profile/Vecter.h"
#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <string>

namespace game {

// One live enemy in the run snapshot.
struct EnemyInfo {
    static constexpr std::uint32_t kRecordId = RecordTag("ENMY");
    static constexpr std::uint16_t kVersion = 1;

    Vecter              position;
    Vecter              rotation;
    std::string         id;  // enemy record id
    std::int32_t        level = 0;
    std::int32_t        health = 0;
    std::string         tag;

    static constexpr std::int32_t kMaxLevel = 999;

    // Level and health in range, rotation finite; true when something had to change. The
    // position is left for the wave director, which drops an enemy that is not on the arena.
    bool                ClampToPlay();

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const EnemyInfo&) const = default;
};

}  // namespace game
