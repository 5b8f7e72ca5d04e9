/*
 * Builds filled-in records for tests that save and load them. Each function returns a new value
 * and shares no state, so a test may change its copy freely. The snapshot reuses the sample enemy,
 * so a change to that enemy changes the snapshot too.
 */
#include "foundation/tests/SampleRecords.h"

#include "foundation/profile/Vecter.h"
#include "platform/math/Vector3.h"

#include <string>
#include <vector>

namespace game::testing {

PlayerData SampleProfile() {
    // Fields not set below keep what a new profile gives them, so a field added to PlayerData
    // needs its own line here to stand out.
    PlayerData profile = PlayerData::NewProfile();
    profile.gold = 123456;
    profile.crystal = -3;
    profile.stageID = "Stage2";
    profile.equipWeaponID = "Gun2";
    profile.equipCharacterID = "shop2005";
    profile.equipCharacterSkin = "Soldier_02";
    profile.equipPet = "Dog";
    profile.selectItem = {"item001", "item003", "item002"};
    profile.selectSkills = {"Skill01"};
    profile.equipWeaponSkin = "gold";
    profile.equipPetSkin = "spots";
    profile.possessWeapon = {"y1h", "Gun2"};
    profile.possessCharacterSkin = {"BusniessMan_01", "Soldier_02"};
    profile.possessPet = {"Dog"};
    profile.possessWeaponSkins = {{"y1h", "gold"}};
    // Cat carries an empty text, so an entry must survive even when its value is empty.
    profile.possessPetSkins = {{"Dog", "spots"}, {"Cat", ""}};
    profile.indemnificationTakeTicks = 639000000000000000;
    profile.indemnificationCount = 4;
    profile.reviewState = 2;
    profile.couponList = {};
    profile.clearWaveID = 17;
    profile.totalPlayTime = 98765.25;
    return profile;
}

OptionInfo SampleOptions() {
    // Designated initializers must follow the order in which the members are declared, so
    // reordering OptionInfo stops this from compiling.
    return OptionInfo{.shadowEffect = true, .effectSound = false, .backgroundSound = false,
                      .languageCode = 15, .cloudSaveTime = "12/25/2026 15:04"};
}

// The score is a parameter so that callers can make records that differ in nothing else.
RankingInfo SampleRanking(int score) {
    return RankingInfo{.equipCharacterID = "",
                       .equipCharacterSkin = "Soldier_02",
                       .equipWeaponID = "Gun2",
                       .equipPet = "Dog",
                       .waveCount = 9,
                       .enemyCount = 210,
                       .score = score,
                       .selectSkill = {"Skill01"},
                       .selectItem = {"item001", "item002"}};
}

EnemyInfo SampleEnemy() {
    // These coordinates are exact in binary, so they can be compared without a tolerance.
    return EnemyInfo{.position = {1.5f, 0.0f, -20.25f}, .rotation = {0.0f, 270.0f, 0.0f},
                     .id = "Zombie01", .level = 3, .health = 45, .tag = "Enemy"};
}

IngameData SampleSnapshot() {
    IngameData snapshot;
    // A reference into the snapshot, like the one for the enemies below, so the assignments land
    // in the value that is returned.
    IngamePlayerInfo& player = snapshot.playerInfo;
    player.abilityInfos = {{"1101", 2}, {"2201", 1}};
    player.cameraPosition = Vecter(platform::Vector3(0.0f, 20.0f, -8.0f));
    player.cameraRotation = {60.0f, 0.0f, 0.0f};
    player.characterPosition = {3.0f, 0.5f, 4.0f};
    player.characterRotation = {0.0f, 90.0f, 0.0f};
    player.petPosition = {2.0f, 0.5f, 3.0f};
    player.petRotation = {0.0f, 45.0f, 0.0f};
    player.isRevivalMiniGunState = true;
    player.revaivalCount = 1;
    player.revaivalTime = 2.5f;
    player.gold = 950;
    player.level = 7;
    player.health = 80;
    player.exp = 33;
    player.score = 4321;
    player.playTime = 312.75f;
    player.skillCoolTime = 4.0f;
    player.skillTime = 1.0f;
    // Unlike the other fractions here, 0.6 is not exact as a float, so a text form needs enough
    // digits to restore it.
    player.overheat = 0.6f;
    IngameEnemyInfo& enemies = snapshot.enemyInfo;
    // A fully set enemy next to a default one, so both must keep their place in the list.
    enemies.enemyInfos = {SampleEnemy(), EnemyInfo{}};
    // Runner has a count of 0, which is not the same as having no entry.
    enemies.enemyCounts = {{"Zombie01", 4}, {"Runner", 0}};
    enemies.nextEnemyCount = 12;
    enemies.enemyCount = 88;
    enemies.waveCount = 6;
    enemies.waitingTime = 3.5f;
    snapshot.abilitySelectionList = std::vector<std::string>{"1101", "3201", "4101"};
    return snapshot;
}

}  // namespace game::testing
