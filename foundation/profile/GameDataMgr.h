#pragma once

#include "foundation/profile/IngameData.h"
#include "foundation/profile/OptionInfo.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/RankingInfo.h"
#include "foundation/profile/Scene.h"
#include "foundation/profile/Vecter.h"
#include "foundation/table/ShopTypes.h"
#include "foundation/util/SingletonComponent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Keeps everything about the player that outlives a scene. The data is process-wide, so it
// survives even a replacement of the component; the component keeps itself across scene loads.
class GameDataMgr : public SingletonComponent<GameDataMgr> {
public:
    using Vecter = game::Vecter;
    using IngameSaveCallback = std::function<void(bool isPause)>;
    using CloudeResult = std::function<void(bool isSuccess)>;
    // Game-service reports. Until the cloud code registers them a report goes nowhere.
    using AchievementReport = std::function<void(std::string_view achievementId)>;
    using ScoreReport = std::function<void(std::int64_t score)>;

    // Reward box timing, in minutes.
    static constexpr float IndemnificationIntervalTime = 20.0f;
    static constexpr float IndemnificationMaxTime = 360.0f;
    static constexpr float IndemnificationNextTime = 10.0f;

    static constexpr std::size_t      kRankingLimit = 10;
    static constexpr std::size_t      kSkinAchievementCount = 20;
    // Game-service configuration: the achievement for owning 20 character skins.
    static constexpr std::string_view kAchievementTwentySkins = "achievement_own_20_character_skins";

    // The profile, options, ranking (best score first) and run snapshot.
    static inline PlayerData               playerData;
    static inline OptionInfo               optionData;
    static inline std::vector<RankingInfo> rankingDatas;
    static inline IngameData               ingameData;
    // Scene-level values.
    static inline int                      stageID = 0;  // build index of the game scene the lobby loads
    static inline int                      clearWaveID = 0;
    static inline Scene                    currentLoadLevel{};
    static inline bool                     isContinueState = false;
    static inline bool                     IsLoadedGame = false;  // the run came from the manual slot
    // The in-game savers, called in the order they were added.
    static inline std::vector<IngameSaveCallback> ingameSaveCallback;
    static inline CloudeResult             cloudeSaveResult;
    static inline CloudeResult             cloudeLoadResult;

    static inline AchievementReport        achievementReport;
    static inline ScoreReport              scoreReport;

    // Every value as on a first start with an empty store: a new profile, default options, an
    // empty ranking and an empty snapshot.
    static void         ResetAll();

    // Files a bought id under its model. An id already owned is not added twice; owning the
    // 20th distinct skin reports the achievement. Items and skills are not possessions.
    static void         AddItem(ShopModel model, std::string_view id);
    // Enters the run that just ended into the ranking, keeps the best 10 and reports the score
    // when it takes first place. An equal score sorts after the stored entries.
    static void         SetRanking();
    // The ranking order: higher score first.
    static bool         RankingSort(const RankingInfo& a, const RankingInfo& b);

    static void         UnlockingAchievement(std::string_view achievementId);
    static void         ReportScore(std::int64_t score);

    // Delays of the reward box, in minutes: in game and at the result, and in the lobby.
    static float        GetIndemnificationTiem() { return IndemnificationNextTime; }
    static float        GetIndemnificationTiemLobby() { return IndemnificationNextTime; }

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
