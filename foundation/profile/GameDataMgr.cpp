/*
 * Keeps the profile, options, ranking and current run in memory and moves them to and from the
 * preferences store. It uses two sets of keys: Main for the automatic saves and the load at start,
 * and UserSave for a separate slot. WriteProfile writes the common part under either set, while
 * the run snapshot is written apart and only while the run is live. SaveRunResult closes a run and
 * pays its gold, after which the run no longer counts as live until CancelIngameData,
 * UserDirectLoadData or ResetAll clears that mark. Writes reach the disk with the store's Save, so
 * several changes can share one flush.
 */
#include "foundation/profile/GameDataMgr.h"

#include "foundation/profile/RankingList.h"
#include "foundation/profile/RecordPrefs.h"
#include "platform/base/Log.h"
#include "platform/crypto/Uuid.h"
#include "platform/render/QualitySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <set>

namespace game {
namespace {

// The game scenes a run is played in, reached from the Christmas and the plain lobby.
constexpr int kGameFromXmas = static_cast<int>(Scene::Ingame);
constexpr int kGameFromFarm = kGameFromXmas + 1;
// Read back when the slot's stage key is absent, which keeps an empty slot apart from a stored
// stage 0.
constexpr int kNoUserSave = -1;

platform::Prefs& Store() {
    return platform::Prefs::Shared();
}

// A continue loads this scene, so anything but a game scene (absent, a lobby, tampered) would
// leave the snapshot in a lobby; it resumes in the game scene of the Christmas lobby instead.
int StageIDOrDefault(int stored) {
    if (stored == kGameFromXmas || stored == kGameFromFarm) {
        return stored;
    }
    // 0 is what the callers pass as the default for a missing key, so it is replaced without a
    // warning.
    if (stored != 0) {
        platform::Log::Warningf("StageID {} is not a game scene; a continued run resumes in scene {}", stored, kGameFromXmas);
    }
    return kGameFromXmas;
}

// Gold and crystals are 32-bit in the record; a tampered or huge total stops at the limit.
std::int32_t SaturatingAdd(std::int32_t total, std::int32_t amount) {
    // The sum is made in 64 bits because a 32-bit one could overflow before the clamp: 2147483600
    // + 100 gives 2147483700, which stops at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Saves written before possessions were kept free of repeats may hold the same id twice.
std::size_t DistinctCount(const std::vector<std::string>& ids) {
    return std::set<std::string_view>(ids.begin(), ids.end()).size();
}

}  // namespace

void GameDataMgr::Awake() {
    platform::Object::DontDestroyOnLoad(this);
    InitializeGameService();
}

void GameDataMgr::Update() {
    // Events come first, so an answer that has already arrived is handled before the time limits
    // are checked.
    platform::GameService::Current().DeliverEvents();
    CheckCloudeTimeLimits();
    // Unscaled: a paused game is still played. The engine caps a frame's time, so a suspended
    // machine does not add its sleep.
    playerData.totalPlayTime += platform::Time::UnscaledDeltaTime();
}

// The local date and time in the invariant culture's short date and long time forms.
std::string GameDataMgr::LocalDateTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts months from 0 and years from 1900, so a tm_mon of 11 prints as 12.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

void GameDataMgr::OnApplicationPause(bool paused) {
    if (paused) {
        SaveData(true);
    }
}

void GameDataMgr::OnApplicationQuit() {
    SaveData(false);
}

// Resets memory only and leaves the store as it is. Clearing isDataLoaded lets the next
// LoadRecords read the stored records again.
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
    isUnsavableNoticeShown = false;
    ingameSaveCallback.clear();
    ingameSaveGate = nullptr;
    cloudeSaveResult = nullptr;
    cloudeLoadResult = nullptr;
    isDataLoaded = false;
    isRunResultSaved = false;
    ResetCloude();
}

void GameDataMgr::SaveData(bool isPause) {
    if (currentLoadLevel == Scene::Logo) {
        return;
    }
    platform::Prefs& store = Store();
    WriteProfile(store, ProfileKeys::Main());
    // When no saver is left or the run is not live, the snapshot already stored under Main stays
    // untouched. The savers run before the write so that what they put into ingameData is part of
    // it.
    if (IsIngameSaveLive()) {
        RunIngameSavers(isPause);
        RecordPrefs::Write(store, ProfileKeys::Main().ingameData, ingameData);
    }
    store.Save();
}

void GameDataMgr::LoadData() {
    if (_instance) {
        return;
    }
    EnsureKeeper();
    // Lowered before the load, because LoadRecords raises it again when it finds a snapshot.
    isContinueState = false;
    LoadRecords();
}

// Calls Instance only for its effect. Without an engine it logs and returns, and the callers carry
// on with the data alone.
void GameDataMgr::EnsureKeeper() {
    if (_instance) {
        return;
    }
    if (platform::Engine::CurrentOrNull() == nullptr) {
        platform::Log::Error("GameDataMgr: no engine to keep the data keeper in; the data is loaded without it");
        return;
    }
    Instance();
}

void GameDataMgr::LoadRecords() {
    if (isDataLoaded) {
        return;
    }
    // Set before the reads, so later calls return early even when nothing was stored, and do not
    // overwrite newer data in memory.
    isDataLoaded = true;
    platform::Prefs& store = Store();
    constexpr ProfileKeys keys = ProfileKeys::Main();
    // Not value_or: a new profile draws an id, which a stored profile must not consume.
    if (std::optional<PlayerData> profile = RecordPrefs::Read<PlayerData>(store, keys.playerData)) {
        playerData = std::move(*profile);
    } else {
        playerData = PlayerData::NewProfile();
    }
    optionData = RecordPrefs::Read<OptionInfo>(store, keys.optionData).value_or(OptionInfo{});
    // The saved shadow switch holds from the start, not only once an options panel is touched.
    platform::QualitySettings::SetQualityLevel(optionData.shadowEffect ? platform::QualitySettings::kShadowPreset
                                                                       : platform::QualitySettings::kNoShadowPreset);
    rankingDatas = RecordPrefs::Read<RankingList>(store, keys.rankingData).value_or(RankingList{}).entries;
    // A readable snapshot under Main is what makes a run continuable. Its numbers come from the
    // store, so they are clamped before use.
    if (std::optional<IngameData> snapshot = RecordPrefs::Read<IngameData>(store, keys.ingameData)) {
        ingameData = std::move(*snapshot);
        ingameData.ClampToPlay();
        isContinueState = true;
    } else {
        ingameData = IngameData{};
    }
    stageID = StageIDOrDefault(store.GetInt(keys.stageID, 0));
    clearWaveID = store.GetInt(keys.clearWaveID, 0);
}

// Writes and flushes the profile part without the run snapshot. The result tells whether the flush
// succeeded.
bool GameDataMgr::SaveProfile() {
    platform::Prefs& store = Store();
    WriteProfile(store, ProfileKeys::Main());
    return store.Save();
}

bool GameDataMgr::CanSaveProgress() {
    return Store().CanSave();
}

// Adds to the total in memory and saves the profile at once. False means the save failed, although
// the reward stays in memory; None changes and saves nothing.
bool GameDataMgr::AddReward(GoodsType type, int amount) {
    switch (type) {
        case GoodsType::Gold:    playerData.gold = SaturatingAdd(playerData.gold, amount); break;
        case GoodsType::Crystal: playerData.crystal = SaturatingAdd(playerData.crystal, amount); break;
        case GoodsType::None:    return true;
    }
    return SaveProfile();
}

// Pays a finished run once: the gold, the ranking entry and the removal of the snapshot go out
// together. Call it before CancelIngameData, which clears the run data and choices that the
// ranking entry is made from.
bool GameDataMgr::SaveRunResult(int runGold) {
    if (isRunResultSaved) {
        platform::Log::Warning("SaveRunResult: this run's result is saved already; nothing is paid again");
        return false;
    }
    if (runGold < 0) {
        platform::Log::Errorf("SaveRunResult: run gold {} counts as 0", runGold);
        runGold = 0;
    }
    platform::Prefs& store = Store();
    const std::string_view slotKey = ProfileKeys::UserSave().ingameData;
    // Read first: backing up an undecodable slot flushes, and nothing of the result may go
    // out before the one flush below.
    std::optional<IngameData> slot = RecordPrefs::Read<IngameData>(store, slotKey);
    // The slot's gold is part of this run's when the slot was saved in this run or loaded into it.
    const bool slotHoldsThisRun =
        slot && (IsLoadedGame || (!ingameData.runId.empty() && slot->runId == ingameData.runId));
    // A slot from another run is left alone, since its gold has not been paid. For example, with
    // 300 gold in a slot of this run and a result of 500, the 500 is paid and the slot's 300
    // becomes 0; a slot with a different runId keeps its 300.
    if (!slotHoldsThisRun) {
        slot.reset();
    }

    // Makes IsRunLive false, so a later SaveData cannot write the finished run's snapshot back.
    isRunResultSaved = true;
    isContinueState = false;
    playerData.gold = SaturatingAdd(playerData.gold, runGold);
    SetRanking();
    // Has to follow the gold and SetRanking, as it writes both from memory.
    WriteProfile(store, ProfileKeys::Main());
    store.DeleteKey(ProfileKeys::Main().ingameData);
    if (slot) {
        // Loading the slot again must not pay this run's gold a second time.
        slot->playerInfo.gold = 0;
        RecordPrefs::Write(store, slotKey, *slot);
    }
    // If the flush fails, the result stays applied in memory, and a second call still pays
    // nothing.
    return store.Save();
}

// Drops the current run and its choices so that the next run can be saved and paid. The UserSave
// slot is kept, and the cleared choices reach the stored profile only with the next profile write.
void GameDataMgr::CancelIngameData() {
    isContinueState = false;
    isRunResultSaved = false;
    ingameSaveCallback.clear();
    ingameSaveGate = nullptr;
    playerData.selectItem.clear();
    playerData.selectSkills.clear();
    ingameData = IngameData{};
    platform::Prefs& store = Store();
    store.DeleteKey(ProfileKeys::Main().ingameData);
    store.Save();
}

// Stores the wave under both key sets at once but does not call Save, so a caller that needs it on
// disk must flush.
void GameDataMgr::SetClearWave(int waveId) {
    platform::Prefs& store = Store();
    store.SetInt(ProfileKeys::Main().clearWaveID, waveId);
    store.SetInt(ProfileKeys::UserSave().clearWaveID, waveId);
    clearWaveID = waveId;
}

void GameDataMgr::UserDirectSaveData() {
    if (currentLoadLevel == Scene::Logo) {
        return;
    }
    platform::Prefs& store = Store();
    constexpr ProfileKeys keys = ProfileKeys::UserSave();
    WriteProfile(store, keys);
    // Asks IsRunLive rather than IsIngameSaveLive, so the snapshot is written even with no saver
    // registered. When the run is not live, the slot keeps the snapshot it had.
    if (IsRunLive()) {
        // The id is drawn at the run's first slot save and then kept, which lets SaveRunResult
        // recognise a slot saved in this run.
        if (ingameData.runId.empty()) {
            ingameData.runId = platform::Uuid::NewRandom().ToString();
        }
        RunIngameSavers(false);
        RecordPrefs::Write(store, keys.ingameData, ingameData);
    }
    store.SetString(ProfileKeys::kUserSavedDate, LocalDateTimeText());
    store.Save();
}

// WriteProfile stores a stage with every slot save, so the presence of that key marks the slot as
// used.
bool GameDataMgr::IsUserSaveData() {
    return Store().GetInt(ProfileKeys::UserSave().stageID, kNoUserSave) != kNoUserSave;
}

// Takes only the run snapshot and the stage from the slot; profile, options and ranking stay as
// they are in memory. Clearing isRunResultSaved lets the loaded run be saved and paid.
void GameDataMgr::UserDirectLoadData() {
    if (!IsUserSaveData()) {
        return;
    }
    EnsureKeeper();
    platform::Prefs& store = Store();
    constexpr ProfileKeys keys = ProfileKeys::UserSave();
    ingameData = RecordPrefs::Read<IngameData>(store, keys.ingameData).value_or(IngameData{});
    ingameData.ClampToPlay();
    stageID = StageIDOrDefault(store.GetInt(keys.stageID, 0));
    isContinueState = true;
    isRunResultSaved = false;
}

std::string GameDataMgr::GetUserDirectSaveDate() {
    return Store().GetString(ProfileKeys::kUserSavedDate);
}

// Replaces the profile in memory without saving it. Empty text is ignored, and text that does not
// decode leaves the present profile in place.
void GameDataMgr::LoadPlayerData(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (std::optional<PlayerData> profile = CustomMathf::DeserializeFromString<PlayerData>(text)) {
        playerData = std::move(*profile);
    } else {
        platform::Log::Error("LoadPlayerData: the text is not a profile; the profile is kept");
    }
}

void GameDataMgr::AddIngameSaveCallback(platform::Component& owner, IngameSaveCallback saver) {
    if (!saver) {
        platform::Log::Errorf("AddIngameSaveCallback: no saver given for \"{}\"", owner.Name());
        return;
    }
    // The reference tests false once the owner is gone, which is how pruning finds dead savers.
    // Repeats are not filtered, so a saver added twice runs twice.
    ingameSaveCallback.push_back(IngameSaver{platform::Ref<platform::Component>(owner), std::move(saver)});
}

bool GameDataMgr::IsIngameSaveLive() {
    // Pruned first, so that savers whose owners are gone do not make the list look filled.
    PruneIngameSavers();
    return !ingameSaveCallback.empty() && IsRunLive();
}

bool GameDataMgr::IsRunLive() {
    // With no gate set, the scene and the unsaved result decide alone.
    return currentLoadLevel == Scene::Ingame && !isRunResultSaved && (!ingameSaveGate || ingameSaveGate());
}

void GameDataMgr::RunIngameSavers(bool isPause) {
    PruneIngameSavers();
    // A saver may add to the chain; the savers of this save are the ones there now.
    const std::vector<IngameSaver> savers = ingameSaveCallback;
    for (const IngameSaver& saver : savers) {
        // Tested again for each saver, because one that ran earlier in this loop may have
        // destroyed a later one's owner.
        if (saver.owner) {
            saver.save(isPause);
        }
    }
}

void GameDataMgr::PruneIngameSavers() {
    std::erase_if(ingameSaveCallback, [](const IngameSaver& saver) { return !saver.owner; });
}

// Leaves out the run snapshot and does not flush; the caller must call Save.
void GameDataMgr::WriteProfile(platform::Prefs& store, const ProfileKeys& keys) {
    store.SetInt(keys.quitLoadLevel, static_cast<int>(currentLoadLevel));
    store.SetInt(keys.stageID, stageID);
    RecordPrefs::Write(store, keys.playerData, playerData);
    RecordPrefs::Write(store, keys.optionData, optionData);
    RecordPrefs::Write(store, keys.rankingData, RankingList{rankingDatas});
    store.SetInt(keys.clearWaveID, clearWaveID);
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
    // Still null only for a number outside the listed models, since Item and Skill have already
    // returned.
    if (possessions == nullptr) {
        platform::Log::Errorf("AddItem: unknown shop model {}", static_cast<int>(model));
        return;
    }
    if (std::find(possessions->begin(), possessions->end(), id) != possessions->end()) {
        platform::Log::Warningf("AddItem: \"{}\" is already owned", id);
        return;
    }
    possessions->emplace_back(id);
    // Equality makes this fire only on the purchase that brings the distinct skins to the goal,
    // not on later ones. Repeated ids in the list do not count towards it.
    if (model == ShopModel::Character && DistinctCount(*possessions) == kSkinAchievementCount) {
        UnlockingAchievement(kAchievementTwentySkins);
    }
}

// Takes equipment and choices from the profile but wave, kills and score from the run, so both
// must still be in place.
RankingInfo GameDataMgr::RunRankingEntry() {
    RankingInfo run;
    run.equipCharacterSkin = playerData.equipCharacterSkin;
    run.equipWeaponID = playerData.equipWeaponID;
    run.equipPet = playerData.equipPet;
    run.waveCount = ingameData.enemyInfo.WaveNumber();
    run.enemyCount = ingameData.enemyInfo.enemyCount;
    run.score = ingameData.playerInfo.score;
    run.selectSkill = playerData.selectSkills;
    run.selectItem = playerData.selectItem;
    return run;
}

void GameDataMgr::SetRanking() {
    RankingInfo run = RunRankingEntry();

    // With a stable sort the new entry, appended last, comes first only when it beats them all.
    const bool takesFirstPlace = std::all_of(rankingDatas.begin(), rankingDatas.end(),
                                             [&run](const RankingInfo& entry) { return RankingSort(run, entry); });
    // Copied out because the entry is moved into the list on the next line.
    const std::int64_t score = run.score;
    rankingDatas.push_back(std::move(run));
    std::stable_sort(rankingDatas.begin(), rankingDatas.end(), RankingSort);
    // An empty list counts as beaten, so a first run is reported; a tie is not, as with 50 against
    // a best of 50.
    if (takesFirstPlace) {
        ReportScore(score);
    }
    // Cut after sorting, so the lowest scores are the ones that drop out.
    if (rankingDatas.size() > kRankingLimit) {
        rankingDatas.resize(kRankingLimit);
    }
}

// The comparison must stay strict: the sort requires it, and equal scores then keep the older
// entry ahead.
bool GameDataMgr::RankingSort(const RankingInfo& a, const RankingInfo& b) {
    return a.score > b.score;
}

// A hook that is set takes the place of the game service, so the id goes to one of the two and not
// to both.
void GameDataMgr::UnlockingAchievement(std::string_view achievementId) {
    if (achievementReport) {
        achievementReport(achievementId);
        return;
    }
    platform::GameService::Current().UnlockAchievement(achievementId, nullptr);
}

void GameDataMgr::ReportScore(std::int64_t score) {
    if (scoreReport) {
        scoreReport(score);
        return;
    }
    platform::GameService::Current().ReportScore(score, kLeaderboardId, nullptr);
}

}  // namespace game
