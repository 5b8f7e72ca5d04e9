// The record decoder, for every record the game saves: bytes of any shape decode or are refused,
// and whatever decodes saves again to bytes that decode to the same record.
#include "foundation/profile/EnemyInfo.h"
#include "foundation/profile/IngameData.h"
#include "foundation/profile/IngameEnemyInfo.h"
#include "foundation/profile/IngamePlayerInfo.h"
#include "foundation/profile/OptionInfo.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/RankingInfo.h"
#include "foundation/profile/RankingList.h"
#include "foundation/profile/Vecter.h"
#include "foundation/util/CustomMathf.h"
#include "foundation/util/RecordCodec.h"
#include "fuzz/FuzzSupport.h"

using game::RecordCodec;
using game::fuzzing::Require;

namespace {

// Compared as bytes, so that a NaN read back still counts as the same.
template <typename T>
void CheckDecode(std::span<const std::uint8_t> bytes) {
    const std::optional<T> record = RecordCodec::Decode<T>(bytes);
    if (!record) {
        return;
    }
    const std::vector<std::uint8_t> saved = RecordCodec::Encode(*record);
    const std::optional<T> again = RecordCodec::Decode<T>(saved);
    Require(again.has_value(), "a decoded record saves to bytes that decode");
    Require(RecordCodec::Encode(*again) == saved, "a decoded record saves the same way twice");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::fuzzing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckDecode<game::PlayerData>(bytes);
    CheckDecode<game::OptionInfo>(bytes);
    CheckDecode<game::IngameData>(bytes);
    CheckDecode<game::IngamePlayerInfo>(bytes);
    CheckDecode<game::IngameEnemyInfo>(bytes);
    CheckDecode<game::EnemyInfo>(bytes);
    CheckDecode<game::RankingList>(bytes);
    CheckDecode<game::RankingInfo>(bytes);
    CheckDecode<game::Vecter>(bytes);
    // The preference form of the same records: Base64 text.
    game::CustomMathf::DeserializeFromString<game::PlayerData>(game::fuzzing::AsText(data, size));
    return 0;
}
