// Saving and loading what the player keeps: the profile, flushed after every purchase and reward,
// the whole store read at start-up, and a full run snapshot saved on pause and read to continue.
// Every save is a real flush of the prefs file, in a scratch data folder.
#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RecordPrefs.h"
#include "platform/base/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace game;

constexpr int kOwnedItems = 30;
constexpr int kRankedRuns = 10;
constexpr int kLiveEnemies = 300;

std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// A long-time player: everything owned, every skin bought, a full ranking.
void FillVeteranProfile() {
    GameDataMgr::ResetAll();
    PlayerData& profile = GameDataMgr::playerData;
    profile.gold = 987654;
    profile.crystal = 4321;
    for (int i = 0; i < kOwnedItems; ++i) {
        profile.possessWeapon.push_back(Numbered("weapon", i));
        profile.possessCharacterSkin.push_back(Numbered("skin", i));
        profile.possessPet.push_back(Numbered("pet", i));
        profile.possessWeaponSkins[Numbered("weapon", i)] = Numbered("gold", i);
        profile.possessPetSkins[Numbered("pet", i)] = Numbered("spots", i);
    }
    profile.selectItem = {"item001", "item002", "item003"};
    profile.selectSkills = {"Skill01", "Skill02"};
    for (int i = 0; i < kRankedRuns; ++i) {
        GameDataMgr::rankingDatas.push_back(RankingInfo{.equipCharacterID = "", .equipCharacterSkin = "Soldier_02", .equipWeaponID = "y1h",
                                                        .equipPet = "Dog", .waveCount = 20 - i, .enemyCount = 900,
                                                        .score = 100000 - i, .selectSkill = {"Skill01"},
                                                        .selectItem = {"item001", "item002"}});
    }
}

// The snapshot of a crowded late wave: every ability levelled, the arena full.
IngameData CrowdedSnapshot() {
    IngameData snapshot;
    for (int i = 0; i < 40; ++i) {
        snapshot.playerInfo.abilityInfos[std::to_string(1100 + i)] = 1 + i % 5;
    }
    snapshot.playerInfo.gold = 5000;
    snapshot.playerInfo.score = 123456;
    snapshot.playerInfo.playTime = 1800.0f;
    for (int i = 0; i < kLiveEnemies; ++i) {
        snapshot.enemyInfo.enemyInfos.push_back(EnemyInfo{.position = {static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)},
                                                          .rotation = {0.0f, 90.0f, 0.0f},
                                                          .id = i % 2 == 0 ? "Walker" : "Officer",
                                                          .level = 12, .health = 340, .tag = "normal"});
    }
    snapshot.enemyInfo.enemyCounts = {{"Walker", 150}, {"Officer", 150}};
    snapshot.enemyInfo.waveCount = 20;
    snapshot.abilitySelectionList = std::vector<std::string>{"1101", "3201", "4101"};
    return snapshot;
}

class QuietStore {
public:
                        QuietStore() : previous(platform::Log::SetSink([](platform::LogLevel, std::string_view) {})) {}
                        ~QuietStore() { platform::Log::SetSink(std::move(previous)); }
    platform::Prefs&    Store() const { return platform::Prefs::Shared(); }

private:
    platform::Log::Sink previous;
    platform::ScopedDataFolder folder;
};

void BM_SaveProfile(benchmark::State& state) {
    const QuietStore store;
    FillVeteranProfile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameDataMgr::SaveProfile());
    }
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMicrosecond);

// Start-up: the store opened from its file and every record decoded.
void BM_LoadProfile(benchmark::State& state) {
    const QuietStore store;
    FillVeteranProfile();
    GameDataMgr::SaveProfile();
    for (auto _ : state) {
        platform::Prefs::CloseShared();
        GameDataMgr::ResetAll();
        GameDataMgr::LoadData();
        benchmark::DoNotOptimize(GameDataMgr::playerData.possessWeapon.data());
    }
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMicrosecond);

// The run part of the pause save: the snapshot written and flushed.
void BM_SaveRunSnapshot(benchmark::State& state) {
    const QuietStore store;
    const IngameData snapshot = CrowdedSnapshot();
    for (auto _ : state) {
        RecordPrefs::Write(store.Store(), ProfileKeys::Main().ingameData, snapshot);
        benchmark::DoNotOptimize(store.Store().Save());
    }
}
BENCHMARK(BM_SaveRunSnapshot)->Unit(benchmark::kMicrosecond);

// A continue: the store opened from its file and the snapshot decoded.
void BM_LoadRunSnapshot(benchmark::State& state) {
    const QuietStore store;
    RecordPrefs::Write(store.Store(), ProfileKeys::Main().ingameData, CrowdedSnapshot());
    store.Store().Save();
    for (auto _ : state) {
        platform::Prefs::CloseShared();
        const std::optional<IngameData> snapshot = RecordPrefs::Read<IngameData>(store.Store(), ProfileKeys::Main().ingameData);
        benchmark::DoNotOptimize(snapshot->enemyInfo.enemyInfos.data());
    }
}
BENCHMARK(BM_LoadRunSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
