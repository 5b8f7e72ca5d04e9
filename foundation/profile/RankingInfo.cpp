/*
 * Serialises one ranking entry in a fixed field order and raises the wave of old entries while
 * reading.
 */
#include "foundation/profile/RankingInfo.h"

namespace game {

void RankingInfo::Write(RecordWriter& out) const {
    out.Write(equipCharacterID);
    out.Write(equipCharacterSkin);
    out.Write(equipWeaponID);
    out.Write(equipPet);
    out.Write(waveCount);
    out.Write(enemyCount);
    out.Write(score);
    out.Write(selectSkill);
    out.Write(selectItem);
}

bool RankingInfo::Read(RecordReader& in, std::uint16_t version) {
    in.Read(equipCharacterID);
    in.Read(equipCharacterSkin);
    in.Read(equipWeaponID);
    in.Read(equipPet);
    in.Read(waveCount);
    // A version 1 entry that stored row index 4 is read as wave 5. Write stores the raised number,
    // so the step must stay tied to the version or a later read would add one again.
    if (version < 2) {
        ++waveCount;
    }
    in.Read(enemyCount);
    in.Read(score);
    in.Read(selectSkill);
    in.Read(selectItem);
    return in.Ok();
}

}  // namespace game
