/*
 * Brings an enemy's numbers within the play limits and moves its fields to and from a record, Read
 * taking them in exactly the order Write puts them.
 */
#include "foundation/profile/EnemyInfo.h"

#include "foundation/profile/PlayBounds.h"

namespace game {

bool EnemyInfo::ClampToPlay() {
    using namespace play_bounds;
    bool changed = ClampFinite(rotation);
    // With |= each clamp runs even after an earlier one changed something.
    changed |= ClampInt(level, 0, kMaxLevel);
    changed |= ClampCount(health);
    return changed;
}

void EnemyInfo::Write(RecordWriter& out) const {
    out.Write(position);
    out.Write(rotation);
    out.Write(id);
    out.Write(level);
    out.Write(health);
    out.Write(tag);
}

bool EnemyInfo::Read(RecordReader& in, std::uint16_t /*version*/) {
    in.Read(position);
    in.Read(rotation);
    in.Read(id);
    in.Read(level);
    in.Read(health);
    in.Read(tag);
    return in.Ok();
}

}  // namespace game
