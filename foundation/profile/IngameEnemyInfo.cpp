#include "foundation/profile/IngameEnemyInfo.h"

namespace game {

void IngameEnemyInfo::Write(RecordWriter& out) const {
    out.Write(enemyInfos);
    out.Write(enemyCounts);
    out.Write(nextEnemyCount);
    out.Write(enemyCount);
    out.Write(waveCount);
    out.Write(waitingTime);
}

bool IngameEnemyInfo::Read(RecordReader& in, std::uint16_t /*version*/) {
    in.Read(enemyInfos);
    in.Read(enemyCounts);
    in.Read(nextEnemyCount);
    in.Read(enemyCount);
    in.Read(waveCount);
    in.Read(waitingTime);
    return in.Ok();
}

}  // namespace game
