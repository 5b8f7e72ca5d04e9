/*
 * Bounds and serialises the enemy side of a stored run. Write and Read go through the same fields
 * in the same order, so a change to one needs the same change in the other.
 */
#include "foundation/profile/IngameEnemyInfo.h"

#include "foundation/profile/PlayBounds.h"

#include <limits>

namespace game {

bool IngameEnemyInfo::ClampToPlay() {
    using namespace play_bounds;
    bool changed = false;
    for (EnemyInfo& enemy : enemyInfos) {
        // The |= evaluates its right side even when changed is already true, so no enemy is
        // skipped.
        changed |= enemy.ClampToPlay();
    }
    for (auto& [id, count] : enemyCounts) {
        changed |= ClampCount(count);
    }
    changed |= ClampCount(nextEnemyCount);
    changed |= ClampCount(enemyCount);
    changed |= ClampCount(waveCount);
    // With the largest float as the bound, only negative and non-finite times change: -2 and
    // infinity both become 0.
    changed |= ClampTime(waitingTime, std::numeric_limits<float>::max());
    return changed;
}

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
