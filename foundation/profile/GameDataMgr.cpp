#include "foundation/profile/GameDataMgr.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

// Saves written before possessions were kept free of repeats may hold the same id twice.
std::size_t DistinctCount(const std::vector<std::string>& ids) {
    return std::set<std::string_view>(ids.begin(), ids.end()).size();
}

}  // namespace

void GameDataMgr::Awake() {
    platform::Object::DontDestroyOnLoad(this);
}

void GameDataMgr::ResetAll() {
    playerData = PlayerData::NewProfile();
    optionData = OptionInfo{};
    rankingDatas.clear();
    ingameData = IngameData{};
    stageID = 0;
    clearWaveID = 0;
    currentLoadLevel = Scene{};
    isContinueState = false;
    IsLoadedGame = false;
    ingameSaveCallback.clear();
    cloudeSaveResult = nullptr;
    cloudeLoadResult = nullptr;
}

void GameDataMgr::AddItem(ShopModel model, std::string_view id) {
    std::vector<std::string>* possessions = nullptr;
    switch (model) {
        case ShopModel::Character: possessions = &playerData.possessCharacterSkin; break;
        case ShopModel::Weapon:    possessions = &playerData.possessWeapon; break;
        case ShopModel::Pet:       possessions = &playerData.possessPet; break;
        case ShopModel::Item:
        case ShopModel::Skill:     return;
    }
    if (possessions == nullptr) {
        platform::Log::Errorf("AddItem: unknown shop model {}", static_cast<int>(model));
        return;
    }
    if (std::find(possessions->begin(), possessions->end(), id) != possessions->end()) {
        platform::Log::Warningf("AddItem: \"{}\" is already owned", id);
        return;
    }
    possessions->emplace_back(id);
    if (model == ShopModel::Character && DistinctCount(*possessions) == kSkinAchievementCount) {
        UnlockingAchievement(kAchievementTwentySkins);
    }
}

void GameDataMgr::SetRanking() {
    RankingInfo run;
    run.equipCharacterSkin = playerData.equipCharacterSkin;
    run.equipWeaponID = playerData.equipWeaponID;
    run.equipPet = playerData.equipPet;
    run.waveCount = ingameData.enemyInfo.waveCount;
    run.enemyCount = ingameData.enemyInfo.enemyCount;
    run.score = ingameData.playerInfo.score;
    run.selectSkill = playerData.selectSkills;
    run.selectItem = playerData.selectItem;

    // With a stable sort the new entry, appended last, comes first only when it beats them all.
    const bool takesFirstPlace = std::all_of(rankingDatas.begin(), rankingDatas.end(),
                                             [&run](const RankingInfo& entry) { return RankingSort(run, entry); });
    const std::int64_t score = run.score;
    rankingDatas.push_back(std::move(run));
    std::stable_sort(rankingDatas.begin(), rankingDatas.end(), RankingSort);
    if (takesFirstPlace) {
        ReportScore(score);
    }
    if (rankingDatas.size() > kRankingLimit) {
        rankingDatas.resize(kRankingLimit);
    }
}

bool GameDataMgr::RankingSort(const RankingInfo& a, const RankingInfo& b) {
    return a.score > b.score;
}

void GameDataMgr::UnlockingAchievement(std::string_view achievementId) {
    if (achievementReport) {
        achievementReport(achievementId);
    }
}

void GameDataMgr::ReportScore(std::int64_t score) {
    if (scoreReport) {
        scoreReport(score);
    }
}

}  // namespace game
