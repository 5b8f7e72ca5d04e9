/*
 * Runs the stage through coroutines and death callbacks around two running totals, enemyCount and
 * nextEnemyCount. Start launches StartUp, which restores a saved run if there is one and then
 * starts WaveProcess; that opens a wave, waits until the kills reach the target, rests and takes
 * the next row. Deaths arrive at the static EnemyDead, which unlists the enemy and, once the run
 * has started, lets the director spawn replacements and raise the total WaveProcess polls.
 * Targeting and area queries are static and work on the shared enemyList, so they need no
 * director.
 */
#include "stage/EnemyMgr.h"

#include "combat/player/AlternativeCharacter.h"
#include "combat/player/MechSwap.h"
#include "combat/run/ArenaPlacement.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "combat/weapon/EnemyFeed.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/NpcAbility.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "platform/ui/UIRoot.h"
#include "stage/EnemyDeadDestroy.h"
#include "stage/EnemyPointMgr.h"
#include "stage/EnemyRunLinks.h"
#include "stage/NpcAI.h"
#include "stage/NpcCharacter.h"
#include "stage/pet/PetAI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace game {
namespace {

constexpr float kRadToDeg = 57.29578f;

// An enemy without an ability record ranks as order 0, so it still takes part in the lowest-order
// selection of FindInArea.
int PetOrderOf(const NpcCharacter& enemy) {
    return enemy.ability != nullptr ? enemy.ability->petOrder : 0;
}

// Excludes come as enemies from the stage and as characters from the combat layer.
template <typename T>
auto ExcludedBy(std::span<T* const> excludes) {
    // The predicate copies the span but not the pointers behind it, so the caller's array must
    // live as long as the search. Matching is by identity, not by id.
    return [excludes](const NpcCharacter& enemy) {
        return std::find(excludes.begin(), excludes.end(), &enemy) != excludes.end();
    };
}

// "Controller_SkinGroup", or one name for both.
std::pair<std::string_view, std::string_view> SplitModalName(std::string_view modalName) {
    // Only the first underscore cuts: "A_B_C" gives "A" and "B_C". Both parts are views into the
    // argument, so its text must outlive them.
    const std::size_t cut = modalName.find('_');
    if (cut == std::string_view::npos) {
        return {modalName, modalName};
    }
    return {modalName.substr(0, cut), modalName.substr(cut + 1)};
}

IngameEnemyInfo& Snapshot() {
    return GameDataMgr::ingameData.enemyInfo;
}

void PlayUiSound(std::string_view name) {
    if (const auto clip = ResourceMgr::GetSound(name)) {
        platform::UISoundPlayer::Play(clip);
    }
}

}  // namespace

void EnemyMgr::ReadFields(const platform::FieldReader& fields) {
    fields.Read("enemyIcon", enemyIcon);
    fields.Read("playerLangthTime", playerLangthTime);
}

void EnemyMgr::Awake() {
    // Set before the hooks below are installed, because they reach the director through _instance.
    // They look it up at call time instead of capturing this, so a start signal that finds no
    // director does nothing.
    _instance = this;
    ServeCombat();
    KeepHitVolumesForThePlayer();
    PlayerAbilityMgr::gameStart = [] {
        if (EnemyMgr* director = _instance.Get()) {
            director->GameStart();
        }
    };
    MechSwap::bodyChanged = [](Character& body) {
        SetEnemyTarget(body);
        PetAI::FollowBody(body);
    };
}

void EnemyMgr::KeepHitVolumesForThePlayer() {
    // An unknown layer name is expected to give a negative index; such a pair is skipped, so a
    // project without one of these layers still gets the others set up.
    const int volumes = platform::LayerMask::NameToLayer(kHitVolumeLayer);
    for (const char* other : {"Default", kHitVolumeLayer, "Ignore Raycast", "Enemy", "EnemyShield", "Item", "Ally",
                              "EnemyPoint"}) {
        const int layer = platform::LayerMask::NameToLayer(other);
        if (volumes >= 0 && layer >= 0) {
            platform::Physics::IgnoreLayerCollision(volumes, layer);
        }
    }
}

void EnemyMgr::Start() {
    StartCoroutine(StartUp());
}

void EnemyMgr::OnDestroy() {
    // The feed, the two hooks and enemyList are static and outlive this component. Left in place,
    // they would carry callbacks and references of this scene into the next one.
    EnemyFeed::Uninstall();
    PlayerAbilityMgr::gameStart = nullptr;
    MechSwap::bodyChanged = nullptr;
    enemyList.clear();
}

void EnemyMgr::ServeCombat() {
    EnemyFeed::Install({
        .areaFindEnemys =
            [](const platform::Vector3& centre, float radius, std::span<Character* const> excludes) {
                // Combat queries never filter by pet order, hence the false. The result is copied
                // into a vector of base pointers because the combat layer deals in Character only.
                const std::vector<NpcCharacter*> found = FindInArea(centre, radius, false, ExcludedBy(excludes));
                return std::vector<Character*>(found.begin(), found.end());
            },
        .setEnemyExplosion = &EnemyMgr::SetEnemyExplosion,
        .isEnemy = [](const Character& character) { return dynamic_cast<const NpcCharacter*>(&character) != nullptr; },
    });
}

// ----------------------------------------------------------------------------- start and waves

platform::Routine EnemyMgr::StartUp() {
    ResourceMgr::LoadInGameData();
    if (const StageInfo* stage = TableMgr::GetStageInfo(GameDataMgr::playerData.stageID)) {
        stageInfo = *stage;
    } else {
        platform::Log::Errorf("Stage '{}' is not in the stage table; no waves will come", GameDataMgr::playerData.stageID);
    }
    co_await platform::EndOfFrame{};
    co_await platform::EndOfFrame{};

    SavedCounts savedCounts;
    const bool isRestored = GameDataMgr::isContinueState;
    if (isRestored) {
        // The saved part is worked on as a copy, and the per-kind counts are taken out of it as
        // well, before the snapshot is reset further down.
        const IngameEnemyInfo saved = Snapshot();
        RestoreEnemies(saved);
        savedCounts = saved.enemyCounts;
        if (EnemyRunLinks::enemyKill) {
            EnemyRunLinks::enemyKill(enemyCount);
        }
        // A restored run is already under way, so WaveProcess must not wait for the GameStart
        // signal; deaths count from here on too.
        isIngameStart = true;
        Snapshot() = IngameEnemyInfo{};
    }
    enmeyPointMgr = &EnemyPointMgr::Create();
    Snapshot().waveCount = waveCount;
    Snapshot().enemyCount = enemyCount;
    StartCoroutine(WaveProcess(std::move(savedCounts)));
}

// Rebuilds the stored enemies and then the totals. Each one that cannot be placed or made can
// never be killed, so it is taken off the wave's target: a saved target of 30 with 2 lost becomes
// 28, and the wave can still end.
void EnemyMgr::RestoreEnemies(const IngameEnemyInfo& saved) {
    int lost = 0;
    for (const EnemyInfo& record : saved.enemyInfos) {
        const std::optional<platform::Vector3> place = ArenaPlacement::OnArena(record.position.GetVecter3());
        if (!place) {
            platform::Log::Warningf("EnemyMgr: stored enemy \"{}\" is off the arena; it is not restored", record.id);
            ++lost;
            continue;
        }
        NpcCharacter* enemy = CreateEnemy(record.id, record.level, record.tag, *place);
        if (enemy == nullptr) {
            ++lost;
            continue;
        }
        enemy->GetTransform().SetEulerAngles(record.rotation.GetVecter3());
        // Stored health is held between 1 and the present maximum, so nobody returns dead or above
        // full. The inner max keeps the upper bound at 1 or more, since std::clamp needs its
        // bounds in order.
        enemy->Health = std::clamp(record.health, 1, std::max(enemy->MaxHealth, 1));
        InstallDeathHandler(*enemy);
        ++fieldEnemyCount;
    }
    nextEnemyCount = std::max(saved.nextEnemyCount - lost, 0);
    enemyCount = saved.enemyCount;
    waveCount = saved.waveCount;
    // Past the stage's last wave nothing would come and the run would never end.
    const int lastWave = static_cast<int>(stageInfo.waveInfos.size()) - 1;
    if (lastWave >= 0 && waveCount > lastWave) {
        platform::Log::Warningf("EnemyMgr: stored wave {} is past the stage's last; the run goes on in wave {}", waveCount + 1, lastWave + 1);
        waveCount = lastWave;
    }
    waitingTime = std::min(saved.waitingTime, kBreakTime);
}

// One pass of the outer loop is a wave followed by its rest. A run saved during the rest comes
// back with waitingTime above zero, so its first pass skips the fight, finishes the rest and goes
// on to the next row.
platform::Routine EnemyMgr::WaveProcess(SavedCounts savedCounts) {
    while (!isIngameStart) {
        co_await platform::NextFrame{};
    }
    while (waveCount >= 0 && waveCount < static_cast<int>(stageInfo.waveInfos.size())) {
        // Exact comparison works because the time is set to exactly zero after each rest; the
        // countdown itself usually ends slightly below zero.
        if (waitingTime == 0.0f) {
            BeginWave(savedCounts);
            while (true) {
                // Reported before the test, so the kill that ends the wave also reaches the
                // display.
                if (EnemyRunLinks::updateRemainWaveInfo) {
                    EnemyRunLinks::updateRemainWaveInfo(enemyCount);
                }
                if (enemyCount >= nextEnemyCount) {
                    break;
                }
                co_await platform::NextFrame{};
            }
            WaveCleared();
        }
        // Saved counts apply to the first pass only. If they stayed, every later wave would be
        // treated as restored and would open without its first batch.
        savedCounts.clear();
        while (waitingTime > 0.0f) {
            waitingTime -= platform::Time::DeltaTime();
            co_await platform::NextFrame{};
        }
        waitingTime = 0.0f;
        ++waveCount;
    }
}

void EnemyMgr::BeginWave(const SavedCounts& savedCounts) {
    const int waveNumber = waveCount + 1;
    Snapshot().waveCount = waveCount;
    if (EnemyRunLinks::weave) {
        EnemyRunLinks::weave(waveNumber);
    }
    if (waveNumber == 10 || waveNumber == 20) {
        checkAchievement = true;
    }
    const StageInfo::WaveInfo& row = stageInfo.waveInfos[static_cast<std::size_t>(waveCount)];
    // A wave resumes only where its kinds' counts were saved: a run saved before its first
    // wave began restores with none and must still open wave 1 in full.
    const bool isFresh = savedCounts.empty();
    if (isFresh) {
        PlayUiSound("Ingame_wave");
        // The target is a running total, not a count per wave: rows of 20 and 30 give 20, then 50.
        // Kills beyond the first target carry over, so ending wave 1 at 22 leaves 28 for wave 2. A
        // restored wave skips this because its saved target already includes the row.
        nextEnemyCount += row.nextKillCount;
        for (auto& [id, kind] : maxEnemyCounts) {
            kind.Dispose();
        }
        maxEnemyCounts.clear();
    }
    // While the kinds are added, a failed spawn may lower the target. WriteOff stays quiet during
    // that time, and the single announcement at the end carries the final figure.
    isWaveAnnounced = false;
    for (const StageInfo::EnemyInfo& entry : row.enemyInfos) {
        AddKind(entry, savedCounts);
    }
    waveStartKills = enemyCount;
    isWaveAnnounced = true;
    AnnounceProgress();
}

// Registers one row entry and, on a fresh wave, spawns its first batch. With totalCount 20 and
// maxCount 5, count starts at 5, five enemies are made now and the other 15 come later through
// EnemyCreateCheck. On a restored wave the living enemies were already made by RestoreEnemies, so
// nothing is spawned here.
void EnemyMgr::AddKind(const StageInfo::EnemyInfo& entry, const SavedCounts& savedCounts) {
    const bool isRestored = !savedCounts.empty();
    EnemyCountInfo* kind = FindCount(entry.enemyId);
    if (kind != nullptr) {
        // Two entries for one kind: they become one, so neither's count is lost.
        platform::Log::Errorf("Statge overlap Key : {}, {}", waveCount, entry.enemyId);
        // For example, 5 of 20 and 3 of 10 become 8 of 30. The second entry's first batch uses its
        // own level and tag, but later replacements use those of the entry stored first.
        kind->info.totalCount += entry.totalCount;
        kind->info.maxCount += entry.maxCount;
        if (!isRestored) {
            kind->count += entry.maxCount;
        }
    } else {
        EnemyCountInfo added;
        added.info = entry;
        const auto saved = savedCounts.find(entry.enemyId);
        added.count = isRestored && saved != savedCounts.end() ? saved->second : entry.maxCount;
        if (isRestored) {
            added.spawned = added.count;
        }
        maxEnemyCounts.emplace_back(entry.enemyId, std::move(added));
        // This pointer into the vector holds only until the next emplace_back, so it must not be
        // kept beyond this call.
        kind = &maxEnemyCounts.back().second;
    }
    if (!isRestored) {
        // The first failure writes the kind off and ends the loop, so a broken kind is tried and
        // logged once, not once per enemy.
        for (int made = 0; made < entry.maxCount && !kind->isWrittenOff; ++made) {
            SpawnOf(*kind, entry.level, entry.tag);
        }
    }
    const NpcAbility* record = TableMgr::GetEnemyInfo(entry.enemyId);
    platform::Log::Infof("{} count : {}", record != nullptr ? TableMgr::LocalizeString(record->nameId) : entry.enemyId,
                         kind->count);
    platform::Log::Infof("newxt count {} : currnet count {}", nextEnemyCount, enemyCount);
    platform::Log::Infof("tota; count {} : currnet count {}", kind->info.totalCount, kind->count);
}

void EnemyMgr::WaveCleared() {
    const int waveNumber = waveCount + 1;
    // Set before the save below, so that a snapshot taken from here on describes the rest and not
    // an unfinished fight.
    waitingTime = kBreakTime;
    if (EnemyRunLinks::showWaveClear) {
        EnemyRunLinks::showWaveClear();
    }
    // Only a wave beyond the stored best pays: clearing wave 3 for the first time gives 50 * 3 =
    // 150 gold, and clearing it again in a later run gives nothing.
    if (GameDataMgr::clearWaveID < waveNumber) {
        GameDataMgr::SetClearWave(waveNumber);
        // Paid into the run's gold at once, so that nothing after the clear can lose it.
        GameDataMgr::ingameData.playerInfo.AddGold(kWaveClearGoldPerWave * waveNumber);
        // The new best and its bonus are stored with the run in one save: a kill right after the
        // clear keeps both, and never the one without the other.
        GameDataMgr::SaveData(false);
    }
}

void EnemyMgr::AnnounceProgress() const {
    if (EnemyRunLinks::setRemainWaveInfo) {
        EnemyRunLinks::setRemainWaveInfo(nextEnemyCount, waveStartKills);
    }
}

EnemyMgr::EnemyCountInfo* EnemyMgr::FindCount(std::string_view id) {
    const auto found = std::find_if(maxEnemyCounts.begin(), maxEnemyCounts.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    return found != maxEnemyCounts.end() ? &found->second : nullptr;
}

void EnemyMgr::GameStart() {
    isIngameStart = true;
}

void EnemyMgr::GameEnd() {
    // Ends StartUp and WaveProcess, so no further wave begins. The enemies are deactivated, not
    // destroyed, and stay in enemyList.
    StopAllCoroutines();
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        if (NpcCharacter* enemy = listed.Get()) {
            enemy->GetGameObject().SetActive(false);
        }
    }
}

void EnemyMgr::Update() {
    // BeginWave raises the flag for waves 10 and 20; it is lowered after one check, so the unlock
    // is requested once per raise.
    if (!checkAchievement) {
        return;
    }
    const int waveNumber = waveCount + 1;
    if (waveNumber == 10) {
        GameDataMgr::UnlockingAchievement(kAchievementWave10);
    } else if (waveNumber == 20) {
        GameDataMgr::UnlockingAchievement(kAchievementWave20);
    }
    checkAchievement = false;
}

// ----------------------------------------------------------------------------- spawning

NpcCharacter* EnemyMgr::CreateEnemy(std::string_view id, int level, std::string_view tag,
                                    const platform::Vector3& position) {
    // The record, body and skin are all looked up before anything is instantiated, so a failure up
    // to that point leaves no half-made object in the scene.
    NpcAbility* record = TableMgr::GetEnemyInfo(id);
    if (record == nullptr) {
        platform::Log::Errorf("Enemy '{}' is not in the enemy table; it is not made", id);
        return nullptr;
    }
    const auto [bodyName, skinGroup] = SplitModalName(record->modalName);
    const platform::PrefabRef body = ResourceMgr::GetCharacterController(bodyName);
    const platform::PrefabRef skin = ResourceMgr::GetRandomCharacterSkin(skinGroup);
    if (!body || !skin) {
        platform::Log::Errorf("Enemy '{}' has no {} '{}'; it is not made", id, body ? "skin group" : "body",
                              body ? skinGroup : bodyName);
        return nullptr;
    }
    // Yaw is measured from +z towards +x, so a player straight along +x gives atan2(3, 0), or 90
    // degrees. Height is ignored, and without a player the enemy faces along +z.
    float yaw = 0.0f;
    if (const Character* player = PlayerCharacter()) {
        const platform::Vector3 towards = player->GetTransform().Position() - position;
        yaw = std::atan2(towards.x, towards.z) * kRadToDeg;
    }
    platform::GameObject* copy = platform::Instantiate(*body, position, platform::Quaternion::Euler(0.0f, yaw, 0.0f));
    NpcCharacter* enemy = copy != nullptr ? copy->GetComponent<NpcCharacter>() : nullptr;
    if (enemy == nullptr) {
        platform::Log::Errorf("Body '{}' of enemy '{}' carries no enemy class; it is not made", bodyName, id);
        if (copy != nullptr) {
            platform::Object::Destroy(copy);
        }
        return nullptr;
    }
    // The skin sits on the body as its template places it there: at the body's origin.
    const platform::Transform& placement = copy->GetTransform();
    platform::Instantiate(*skin, placement.Position(), placement.Rotation(), &copy->GetTransform());
    enemy->SetAbility(*record, id, level, tag);
    enemyList.emplace_back(enemy);

    // An enemy can be made without a director: it then gets no icon and no point manager, and its
    // AI keeps its own playerLangthTime.
    EnemyMgr* director = _instance.Get();
    platform::GameObject* icon = nullptr;
    if (director != nullptr && director->enemyIcon) {
        platform::Engine& engine = platform::Engine::Current();
        platform::UIRoot* uiRoot = engine.ActiveScene().FindObjectOfType<platform::UIRoot>();
        icon = platform::Instantiate(*director->enemyIcon, uiRoot != nullptr ? &uiRoot->GetTransform() : nullptr);
        if (icon != nullptr && EnemyRunLinks::setIconTarget) {
            EnemyRunLinks::setIconTarget(*icon, *enemy, id);
        }
        enemy->positionIcon = icon;
    }
    if (NpcAI* ai = enemy->npcAI.Get()) {
        ai->SetRespawnData(director != nullptr ? director->enmeyPointMgr.Get() : nullptr, icon,
                           director != nullptr ? director->playerLangthTime : ai->playerLangthTime);
    }
    if (EnemyRunLinks::getRadarDot) {
        enemy->radarDot = EnemyRunLinks::getRadarDot();
    }
    return enemy;
}

void EnemyMgr::InstallDeathHandler(NpcCharacter& enemy) {
    if (EnemyDeadDestroy* handler = enemy.GetComponent<EnemyDeadDestroy>()) {
        // The callback holds a Ref, not the raw pointer, so a handler destroyed before the death
        // is skipped.
        enemy.DeadCallback = [death = platform::Ref<EnemyDeadDestroy>(handler)](Character& dead) {
            if (EnemyDeadDestroy* alive = death.Get()) {
                alive->EnemyDead(dead);
            }
        };
    }
}

bool EnemyMgr::SettingEnemy(std::string_view id, int level, std::string_view tag) {
    // Until StartUp has created the point manager, the default point is used.
    const platform::Vector3 point =
        enmeyPointMgr ? enmeyPointMgr->GetRandomPoint() : EnemyPointMgr::DefaultPoint();
    NpcCharacter* enemy = CreateEnemy(id, level, tag, point);
    if (enemy == nullptr) {
        return false;
    }
    // Held inactive while it is wired up, so it comes onto the field complete.
    platform::GameObject& body = enemy->GetGameObject();
    body.SetActive(false);
    InstallDeathHandler(*enemy);
    // Paired with the decrement in EnemyDead(id). A new path that puts counted enemies on the
    // field must do the same, as RestoreEnemies does.
    ++fieldEnemyCount;
    body.SetActive(true);
    return true;
}

// Raises spawned on success only. Count, the number asked for, is left to the callers, which
// advance it themselves.
bool EnemyMgr::SpawnOf(EnemyCountInfo& kind, int level, const std::string& tag) {
    if (kind.isWrittenOff) {
        return false;
    }
    if (!SettingEnemy(kind.info.enemyId, level, tag)) {
        WriteOff(kind);
        return false;
    }
    ++kind.spawned;
    return true;
}

// Takes the enemies that will never exist off the target. With totalCount 20 and 5 made, 15 are
// lost and a target of 50 drops to 35. Raising count to the total stops EnemyCreateCheck from
// asking for the kind again.
void EnemyMgr::WriteOff(EnemyCountInfo& kind) {
    const int lost = std::max(0, kind.info.totalCount - kind.spawned);
    nextEnemyCount -= lost;
    kind.count = std::max(kind.count, kind.info.totalCount);
    kind.isWrittenOff = true;
    platform::Log::Errorf("Wave {}: '{}' cannot be made; the wave needs {} fewer kills", waveCount + 1, kind.info.enemyId,
                          lost);
    if (isWaveAnnounced) {
        AnnounceProgress();
    }
}

void EnemyMgr::EnemyCreateCheck(std::string_view id) {
    // The dying enemy is still included here, as EnemyDead lowers the number afterwards. With 11
    // on the field one replacement of its kind may come; with 10 every kind releases all it still
    // owes, so a kind at 8 of 20 spawns 12 at once.
    if (fieldEnemyCount > kCrowdedField) {
        EnemyCountInfo* kind = FindCount(id);
        if (kind != nullptr && kind->count < kind->info.totalCount) {
            SpawnOf(*kind, kind->info.level, kind->info.tag);
            ++kind->count;
        }
        return;
    }
    for (auto& [kindId, kind] : maxEnemyCounts) {
        while (kind.count < kind.info.totalCount && !kind.isWrittenOff) {
            SpawnOf(kind, kind.info.level, kind.info.tag);
            ++kind.count;
        }
    }
}

// ----------------------------------------------------------------------------- deaths and saves

void EnemyMgr::EnemyDead(NpcCharacter& enemy) {
    // Expired references are swept out along with the dead enemy, so the list does not grow with
    // bodies that were destroyed in another way.
    std::erase_if(enemyList, [&enemy](const platform::Ref<NpcCharacter>& listed) {
        return !listed || listed.Get() == &enemy;
    });
    EnemyMgr* director = _instance.Get();
    if (director != nullptr && director->isIngameStart) {
        GameDataMgr::ingameData.playerInfo.AddScore(enemy.score);
        director->EnemyDead(enemy.id);
    }
    if (platform::GameObject* dot = enemy.radarDot.Get()) {
        if (EnemyRunLinks::releaseRadarDot) {
            EnemyRunLinks::releaseRadarDot(*dot);
        }
        // Cleared so that the same dot cannot be handed back twice.
        enemy.radarDot.Reset();
    }
}

void EnemyMgr::EnemyDead(std::string_view id) {
    if (!enmeyPointMgr) {
        return;
    }
    // Replacements come before the totals change, because the crowding rule relies on the number
    // that still includes the dead enemy.
    EnemyCreateCheck(id);
    ++enemyCount;
    --fieldEnemyCount;
    Snapshot().enemyCount = enemyCount;
    if (EnemyRunLinks::enemyKill) {
        EnemyRunLinks::enemyKill(enemyCount);
    }
    // Equality, not "at least": the total rises by one per kill, so the unlock is requested only
    // on the kill that reaches it.
    if (enemyCount == kKillAchievementCount) {
        GameDataMgr::UnlockingAchievement(kAchievementKills);
    }
}

void EnemyMgr::SaveData(bool) {
    if (GameDataMgr::currentLoadLevel != Scene::Ingame) {
        return;
    }
    IngameEnemyInfo& part = Snapshot();
    // Lists are rebuilt from scratch at each save, so repeated saves do not pile up records. This
    // only fills the snapshot in memory.
    part.enemyInfos.clear();
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        const NpcCharacter* enemy = listed.Get();
        if (enemy == nullptr) {
            continue;
        }
        const platform::Transform& placement = enemy->GetTransform();
        part.enemyInfos.push_back(EnemyInfo{
            .position = Vecter(placement.Position()),
            .rotation = Vecter(placement.EulerAngles()),
            .id = enemy->id,
            .level = enemy->level,
            .health = enemy->Health,
            .tag = enemy->NpcTag,
        });
    }
    part.nextEnemyCount = nextEnemyCount;
    part.enemyCount = enemyCount;
    part.waveCount = waveCount;
    part.waitingTime = waitingTime;
    part.enemyCounts.clear();
    for (const auto& [id, kind] : maxEnemyCounts) {
        // The number asked for is stored, not the number made; AddKind uses it for both when the
        // wave resumes.
        part.enemyCounts[id] = kind.count;
    }
}

// ----------------------------------------------------------------------------- queries

void EnemyMgr::SetEnemyTarget(Character& target) {
    // Remembered for PlayerTarget as well. The loop below reaches only the enemies listed now.
    playerTarget = &target;
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        if (NpcCharacter* enemy = listed.Get()) {
            if (NpcAI* ai = enemy->npcAI.Get()) {
                ai->targetCharacter = &target;
            }
        }
    }
    EnemyPointMgr::SetPointTransform(target.GetTransform());
}

Character* EnemyMgr::PlayerCharacter() {
    // The character itself, even while the mech stands in for it as the enemies' target.
    if (const PlayerMgr* players = PlayerMgr::_instance.Get()) {
        if (Character* character = players->playerCharacter.Get()) {
            return character;
        }
    }
    return PlayerTarget();
}

// Tries the sources from most to least specific and returns null when none exists. The tag search
// runs only when all others fail, and its result is cached, so it is repeated only while no living
// body is known.
Character* EnemyMgr::PlayerTarget() {
    if (Character* named = playerTarget.Get()) {
        return named;
    }
    if (const PlayerMgr* players = PlayerMgr::_instance.Get()) {
        if (Character* mech = players->alternativeCharacter()) {
            return mech;
        }
        if (Character* character = players->playerCharacter.Get()) {
            return character;
        }
    }
    // A scene without the player manager (a test stage): the body tagged "Player".
    if (Character* known = foundPlayer.Get()) {
        return known;
    }
    if (platform::Engine::CurrentOrNull() == nullptr) {
        return nullptr;
    }
    if (const platform::GameObject* player = platform::GameObject::FindWithTag("Player")) {
        foundPlayer = player->GetComponent<Character>();
    }
    return foundPlayer.Get();
}

void EnemyMgr::EnemyDebuffClearAll() {
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        if (NpcCharacter* enemy = listed.Get()) {
            enemy->DebuffClearAll();
        }
    }
}

void EnemyMgr::SetEnemyExplosion(float force, const platform::Vector3& position, float radius) {
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        if (NpcCharacter* enemy = listed.Get()) {
            // No distance test is made here; radius is passed on to each enemy, near or far.
            enemy->ExplosionForce(force, position, radius);
        }
    }
}

std::vector<NpcCharacter*> EnemyMgr::AreaFindEnemys(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                    std::span<NpcCharacter* const> excludes) {
    return FindInArea(centre, radius, isPetOrder, ExcludedBy(excludes));
}

template <typename Excluded>
std::vector<NpcCharacter*> EnemyMgr::FindInArea(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                const Excluded& isExcluded) {
    // Distances are compared squared, which avoids a square root; an enemy exactly at the radius
    // is left out, and a radius of 0 finds nobody.
    std::vector<NpcCharacter*> kept;
    int lowestPetOrder = std::numeric_limits<int>::max();
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        NpcCharacter* enemy = listed.Get();
        if (enemy == nullptr || enemy->isDead || isExcluded(*enemy)) {
            continue;
        }
        if ((enemy->GetTransform().Position() - centre).SqrMagnitude() < radius * radius) {
            kept.push_back(enemy);
            lowestPetOrder = std::min(lowestPetOrder, PetOrderOf(*enemy));
        }
    }
    // Needs a second pass because the lowest order is known only after the whole list is seen.
    // In-range orders 2, 1 and 1 keep the two enemies with 1; an enemy of order 0 outside the
    // radius has no influence.
    if (isPetOrder) {
        std::erase_if(kept, [lowestPetOrder](const NpcCharacter* enemy) { return PetOrderOf(*enemy) != lowestPetOrder; });
    }
    return kept;
}

}  // namespace game
