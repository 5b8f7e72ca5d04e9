#pragma once

#include "foundation/table/StageInfo.h"
#include "foundation/util/Disposable.h"
#include "foundation/util/SingletonComponent.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class Character;
class EnemyPointMgr;
class NpcCharacter;
struct IngameEnemyInfo;

// The wave director of the game scene: spawns each wave of the stage around the player, counts
// kills, brings replacements, ends a wave when enough have died, pays the first clear of a wave,
// rests between waves and keeps its state in the run snapshot. It also keeps the one list of
// live enemies that weapons, skills, the pet and the radar query; while it exists it serves
// those queries to the combat layer below.
class EnemyMgr : public SingletonComponent<EnemyMgr> {
public:
    static constexpr float kBreakTime = 5.0f;
    // More than this many on the field: a kill brings one replacement of its kind at most.
    static constexpr int kCrowdedField = 10;
    static constexpr int kWaveClearGoldPerWave = 50;
    static constexpr int kKillAchievementCount = 2000;
    // Game-service configuration.
    static constexpr std::string_view kAchievementWave10 = "achievement_reach_wave_10";
    static constexpr std::string_view kAchievementWave20 = "achievement_reach_wave_20";
    static constexpr std::string_view kAchievementKills = "achievement_2000_kills";
    // The layer of the enemies' hit volumes and ground pools.
    static constexpr const char* kHitVolumeLayer = "TransparentFX";

    // One enemy kind of the current wave and how many of it the wave has asked for so far.
    struct EnemyCountInfo : Disposable {
        StageInfo::EnemyInfo info;
        int             count = 0;
        // Made successfully in this wave (restored ones included).
        int             spawned = 0;
        // The kind could not be made; what it still owed the wave's target was written off.
        bool            isWrittenOff = false;
    };

    // Every live enemy of the scene, in spawn order.
    static inline std::vector<platform::Ref<NpcCharacter>> enemyList;

    platform::PrefabRef enemyIcon;
    float               playerLangthTime = 3.0f;
    // The run's kill total at which the current wave ends.
    int                 nextEnemyCount = 0;
    int                 enemyCount = 0;
    // Row index of the current wave.
    int                 waveCount = 0;
    int                 fieldEnemyCount = 0;
    float               waitingTime = 0.0f;
    StageInfo           stageInfo;
    platform::Ref<EnemyPointMgr> enmeyPointMgr;
    // The kinds of the current wave, in the row's order.
    std::vector<std::pair<std::string, EnemyCountInfo>> maxEnemyCounts;
    bool                isIngameStart = false;
    bool                checkAchievement = false;

    // "enemyIcon" (a template), "playerLangthTime".
    void                ReadFields(const platform::FieldReader& fields) override;

    // The run's start signal.
    void                GameStart();
    // Stops the director for good and hides every live enemy.
    void                GameEnd();
    // Writes the director's part of the run snapshot (only in the game scene).
    void                SaveData(bool pause);

    // Makes one enemy of a kind at a place, facing the player, set up and listed; null (and
    // logged) for an unknown id or a missing body or skin.
    static NpcCharacter* CreateEnemy(std::string_view id, int level, std::string_view tag,
                                     const platform::Vector3& position);
    // One counted enemy at a spawn point; false when it could not be made.
    bool                SettingEnemy(std::string_view id, int level, std::string_view tag);
    // The replacement rule after a kill of the given kind.
    void                EnemyCreateCheck(std::string_view id);
    // An enemy died: unlisted, and counted once the run has started.
    static void         EnemyDead(NpcCharacter& enemy);
    void                EnemyDead(std::string_view id);

    // Every enemy chases the target from now on, and spawn points ring it.
    static void         SetEnemyTarget(Character& target);
    // The body enemies chase: the one SetEnemyTarget named, else the player manager's mech or
    // player character, else the Character tagged "Player".
    static Character*   PlayerTarget();
    // The player manager's character, which new enemies face; else PlayerTarget.
    static Character*   PlayerCharacter();
    // Character.ExplosionForce on every listed enemy.
    static void         SetEnemyExplosion(float force, const platform::Vector3& position, float radius);
    // The listed enemies strictly within radius of centre, alive and not excluded, in list
    // order; with isPetOrder only those of the lowest pet order among them.
    static std::vector<NpcCharacter*> AreaFindEnemys(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                     std::span<NpcCharacter* const> excludes);
    static void         EnemyDebuffClearAll();
    const std::vector<platform::Ref<NpcCharacter>>& GetEnemyList() const { return enemyList; }

    EnemyCountInfo*     FindCount(std::string_view id);

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;

private:
    using SavedCounts = std::map<std::string, std::int32_t>;

    platform::Routine   StartUp();
    platform::Routine   WaveProcess(SavedCounts savedCounts);
    // Begins the wave of row waveCount: its kinds, and on a fresh wave its first batches.
    void                BeginWave(const SavedCounts& savedCounts);
    void                AddKind(const StageInfo::EnemyInfo& entry, const SavedCounts& savedCounts);
    void                WaveCleared();
    void                RestoreEnemies(const IngameEnemyInfo& saved);
    // Asks for one more of the kind; a kind that cannot be made is written off.
    bool                SpawnOf(EnemyCountInfo& kind, int level, const std::string& tag);
    void                WriteOff(EnemyCountInfo& kind);
    void                AnnounceProgress() const;
    static void         InstallDeathHandler(NpcCharacter& enemy);

    template <typename Excluded>
    static std::vector<NpcCharacter*> FindInArea(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                 const Excluded& isExcluded);
    static void         ServeCombat();
    // Enemy hit volumes and ground pools look for the player only: the physics need not pair
    // their layer with the crowd, the level, the player's projectiles or each other.
    static void         KeepHitVolumesForThePlayer();

    // Kills when the current wave's progress was announced.
    int                 waveStartKills = 0;
    bool                isWaveAnnounced = false;

    static inline platform::Ref<Character> playerTarget;
    static inline platform::Ref<Character> foundPlayer;
};

}  // namespace game
