#pragma once

#include "foundation/profile/RankingInfo.h"
#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <vector>

namespace game {

// The whole ranking as one saved record; the preferences keep the list under one key.
struct RankingList {
    static constexpr std::uint32_t kRecordId = RecordTag("RNKL");
    static constexpr std::uint16_t kVersion = 1;

    std::vector<RankingInfo> entries;

    void                Write(RecordWriter& out) const { out.Write(entries); }
    bool                Read(RecordReader& in, std::uint16_t /*version*/) { return in.Read(entries); }

    bool                operator==(const RankingList&) const = default;
};

}  // namespace game
