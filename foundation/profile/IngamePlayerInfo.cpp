#include "foundation/profile/IngamePlayerInfo.h"

namespace game {

void IngamePlayerInfo::Write(RecordWriter& out) const {
    out.Write(abilityInfos);
    out.Write(cameraPosition);
    out.Write(cameraRotation);
    out.Write(characterPosition);
    out.Write(characterRotation);
    out.Write(petPosition);
    out.Write(petRotation);
    out.Write(isRevivalMiniGunState);
    out.Write(revaivalCount);
    out.Write(revaivalTime);
    out.Write(gold);
    out.Write(level);
    out.Write(health);
    out.Write(exp);
    out.Write(score);
    out.Write(playTime);
    out.Write(skillCoolTime);
    out.Write(skillTime);
    out.Write(overheat);
}

bool IngamePlayerInfo::Read(RecordReader& in, std::uint16_t /*version*/) {
    in.Read(abilityInfos);
    in.Read(cameraPosition);
    in.Read(cameraRotation);
    in.Read(characterPosition);
    in.Read(characterRotation);
    in.Read(petPosition);
    in.Read(petRotation);
    in.Read(isRevivalMiniGunState);
    in.Read(revaivalCount);
    in.Read(revaivalTime);
    in.Read(gold);
    in.Read(level);
    in.Read(health);
    in.Read(exp);
    in.Read(score);
    in.Read(playTime);
    in.Read(skillCoolTime);
    in.Read(skillTime);
    in.Read(overheat);
    return in.Ok();
}

}  // namespace game
