/*
 * Keeps the player's side of a run: adds gold and score without overflow, bounds a stored snapshot
 * and serialises it. ClampToPlay works through the helpers in play_bounds and gathers their
 * answers into one flag. Write and Read list the same fields in the same order, which is the only
 * thing that matches a stored value to its field.
 */
#include "foundation/profile/IngamePlayerInfo.h"

#include "foundation/profile/PlayBounds.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// The sum is taken in 64 bits, where two 32-bit values cannot overflow, and is then cut to the
// 32-bit range: 2147483647 + 1 stays 2147483647. The lower end is the type's minimum and not 0, so
// 100 + -150 gives -50.
std::int32_t Saturated(std::int32_t total, std::int32_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void IngamePlayerInfo::AddGold(std::int32_t amount) {
    gold = Saturated(gold, amount);
}

void IngamePlayerInfo::AddScore(std::int32_t amount) {
    score = Saturated(score, amount);
}

bool IngamePlayerInfo::ClampToPlay() {
    using namespace play_bounds;
    bool changed = false;
    for (auto& [id, abilityLevel] : abilityInfos) {
        changed |= ClampCount(abilityLevel);
    }
    // The array holds pointers so that the loop changes the members themselves. One bad component
    // resets the whole vector: (NaN, 2, 3) becomes (0, 0, 0).
    for (Vecter* place : {&cameraPosition, &cameraRotation, &characterPosition, &characterRotation, &petPosition, &petRotation}) {
        changed |= ClampFinite(*place);
    }
    changed |= ClampInt(revaivalCount, 0, kRevivalsPerRun);
    // A finite time above the bound is cut to it, so 5000 becomes 3600, but infinity becomes 0
    // like NaN.
    changed |= ClampTime(revaivalTime, kMaxTimer);
    changed |= ClampCount(gold);
    changed |= ClampInt(level, 0, kMaxLevel);
    changed |= ClampCount(health);
    changed |= ClampCount(exp);
    changed |= ClampCount(score);
    changed |= ClampTime(playTime, kMaxPlayTime);
    changed |= ClampTime(skillCoolTime, kMaxTimer);
    changed |= ClampTime(skillTime, kMaxTimer);
    // Overheat has no upper limit of its own; only negative and non-finite values are changed.
    changed |= ClampTime(overheat, std::numeric_limits<float>::max());
    return changed;
}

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
