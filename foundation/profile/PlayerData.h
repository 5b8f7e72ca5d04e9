#pragma once

#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The saved profile: currencies, equipment, possessions, coupons, reward box and review state.
// A default-constructed record has every default of a new profile except the uuid, which only
// NewProfile draws: decoding builds records too and must not consume entropy or invent ids.
struct PlayerData {
    static constexpr std::uint32_t kRecordId = RecordTag("PLYR");
    // 2 added totalPlayTime.
    static constexpr std::uint16_t kVersion = 2;

    static constexpr int              kDefaultGold = 800;
    static constexpr int              kDefaultCrystal = 120;
    static constexpr std::string_view kDefaultStageID = "Jpt";
    static constexpr std::string_view kDefaultWeaponID = "y1h";
    static constexpr std::string_view kDefaultCharacterID = "Spu";
    static constexpr std::string_view kDefaultCharacterSkin = "BusniessMan_01";
    // The built-in coupon every new profile can redeem once.
    static constexpr std::string_view kBuiltInCouponCode = "FIRSTPLAY";
    static constexpr std::size_t      kUuidLength = 12;
    // A century of play: beyond it a stored play time is taken to be edited.
    static constexpr double           kMaxPlayTime = 100.0 * 365.0 * 24.0 * 3600.0;

    std::string                        uuid;
    std::int32_t                       gold = kDefaultGold;
    std::int32_t                       crystal = kDefaultCrystal;
    std::string                        stageID{kDefaultStageID};
    std::string                        equipWeaponID{kDefaultWeaponID};
    std::string                        equipCharacterID{kDefaultCharacterID};
    std::string                        equipCharacterSkin{kDefaultCharacterSkin};
    std::string                        equipPet;  // empty: no pet
    std::vector<std::string>           selectItem;
    std::vector<std::string>           selectSkills;
    std::string                        equipWeaponSkin;
    std::string                        equipPetSkin;
    std::vector<std::string>           possessWeapon{std::string(kDefaultWeaponID)};
    std::vector<std::string>           possessCharacterSkin{std::string(kDefaultCharacterSkin)};
    std::vector<std::string>           possessPet;
    std::map<std::string, std::string> possessWeaponSkins;
    std::map<std::string, std::string> possessPetSkins;
    // Local date-time of the last reward box taken, in 100 ns ticks since 1 January of year 1.
    std::int64_t                       indemnificationTakeTicks = 0;
    std::int32_t                       indemnificationCount = 0;
    std::int32_t                       reviewState = 0;
    std::vector<std::string>           couponList{std::string(kBuiltInCouponCode)};
    std::int32_t                       clearWaveID = 0;
    // Seconds the game has run with this profile, over every install it was on. It only grows,
    // so the cloud's conflict rule (keep the longest played time) keeps the copy played most.
    double                             totalPlayTime = 0.0;

    // A new player's profile, with a fresh short id.
    static PlayerData   NewProfile();
    // The last 12 characters of a new random UUID in upper-case text form: 12 hexadecimal digits.
    static std::string  NewShortUuid();

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const PlayerData&) const = default;
};

}  // namespace game
