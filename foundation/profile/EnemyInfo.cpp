#include "foundation/profile/EnemyInfo.h"

namespace game {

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
