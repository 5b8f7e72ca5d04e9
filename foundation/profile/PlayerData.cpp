/*
 * Creates new profiles and serialises them. NewProfile takes the member defaults and adds a random
 * id, while Read fills an existing record, leaves out what an older version did not store and
 * repairs an impossible play time. The field order in Write is the stored format, so Read has to
 * match it line by line.
 */
#include "foundation/profile/PlayerData.h"

#include <random>

namespace game {

PlayerData PlayerData::NewProfile() {
    PlayerData profile;
    profile.uuid = NewShortUuid();
    return profile;
}

std::string PlayerData::NewShortUuid() {
    // The id tells players apart, so it comes from the system's entropy and not from the game's
    // shared random stream, which a seeded run replays.
    static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::random_device entropy;
    // Both ends are included, so a draw is a valid index into the 16 digits: 0 gives '0', 10 gives
    // 'A' and 15 gives 'F'. Twelve draws make 48 random bits.
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    id.reserve(kUuidLength);
    for (std::size_t i = 0; i < kUuidLength; ++i) {
        id.push_back(kHexDigits[static_cast<std::size_t>(digit(entropy))]);
    }
    return id;
}

void PlayerData::Write(RecordWriter& out) const {
    out.Write(uuid);
    out.Write(gold);
    out.Write(crystal);
    out.Write(stageID);
    out.Write(equipWeaponID);
    out.Write(equipCharacterID);
    out.Write(equipCharacterSkin);
    out.Write(equipPet);
    out.Write(selectItem);
    out.Write(selectSkills);
    out.Write(equipWeaponSkin);
    out.Write(equipPetSkin);
    out.Write(possessWeapon);
    out.Write(possessCharacterSkin);
    out.Write(possessPet);
    out.Write(possessWeaponSkins);
    out.Write(possessPetSkins);
    out.Write(indemnificationTakeTicks);
    out.Write(indemnificationCount);
    out.Write(reviewState);
    out.Write(couponList);
    out.Write(clearWaveID);
    out.Write(totalPlayTime);
}

bool PlayerData::Read(RecordReader& in, std::uint16_t version) {
    in.Read(uuid);
    in.Read(gold);
    in.Read(crystal);
    in.Read(stageID);
    in.Read(equipWeaponID);
    in.Read(equipCharacterID);
    in.Read(equipCharacterSkin);
    in.Read(equipPet);
    in.Read(selectItem);
    in.Read(selectSkills);
    in.Read(equipWeaponSkin);
    in.Read(equipPetSkin);
    in.Read(possessWeapon);
    in.Read(possessCharacterSkin);
    in.Read(possessPet);
    in.Read(possessWeaponSkins);
    in.Read(possessPetSkins);
    in.Read(indemnificationTakeTicks);
    in.Read(indemnificationCount);
    in.Read(reviewState);
    in.Read(couponList);
    in.Read(clearWaveID);
    // totalPlayTime is the last field, so a version 1 record simply ends before it and a fresh
    // object keeps 0.
    if (version >= 2) {
        in.Read(totalPlayTime);
    }
    // The range test is negated as a whole because each comparison with NaN is false; testing for
    // "below 0 or too large" would let NaN through. The upper bound is 3,153,600,000 seconds and
    // is itself rejected.
    if (in.Ok() && !(totalPlayTime >= 0.0 && totalPlayTime < kMaxPlayTime)) {
        // NaN, negative or absurd: an edited save; counting starts again rather than never.
        totalPlayTime = 0.0;
    }
    return in.Ok();
}

}  // namespace game
