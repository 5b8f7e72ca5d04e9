#pragma once

#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <string>

namespace game {

// The player's options.
struct OptionInfo {
    static constexpr std::uint32_t kRecordId = RecordTag("OPTN");
    static constexpr std::uint16_t kVersion = 1;

    // -1 while no language has been chosen; otherwise an index into the 16 localisation codes.
    static constexpr std::int32_t kNoLanguage = -1;
    static constexpr std::int32_t kLanguageCount = 16;

    bool                shadowEffect = false;
    bool                effectSound = true;
    bool                backgroundSound = true;
    std::int32_t        languageCode = kNoLanguage;
    // Date and time of the last cloud save or load; "-" until the first one.
    std::string         cloudSaveTime = "-";

    void                Write(RecordWriter& out) const;
    // A language index outside the codes reads as "not chosen", so start-up detects it again.
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const OptionInfo&) const = default;
};

}  // namespace game
