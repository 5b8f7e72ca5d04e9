#pragma once

#include "foundation/profile/IngameData.h"
#include "foundation/profile/OptionInfo.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RankingInfo.h"
#include "foundation/profile/Scene.h"
#include "foundation/profile/Vecter.h"
#include "foundation/table/ShopTypes.h"
#include "foundation/util/SingletonComponent.h"
#include "platform/core/Ref.h"
#include "platform/sdk/GameService.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Prefs;
}

namespace game {

// Keeps everything about the player that outlives a scene. The data is process-wide, so it
// survives even a replacement of the component; the component keeps itself across scene loads.
class GameDataMgr : public SingletonComponent<GameDataMgr> {
public:
    using Vecter = game::Vecter;
    using IngameSaveCallback = std::function<void(bool isPause)>;
    // One saver of the chain; it goes with its owner, so the savers of a game scene that was
    // left behind (the in-game load button reloads the scene) are never called.
    struct IngameSaver {
        platform::Ref<platform::Component> owner;
        IngameSaveCallback save;
    };
    // True while the run may be saved: the player character is alive and the result screen has
    // not been shown. Registered by the in-game session; unset lets every in-game save through.
    using IngameSaveGate = std::function<bool()>;
    using CloudeResult = std::function<void(bool isSuccess)>;
    // Where game-service reports go instead of the game service, when set (a test's recorder).
    using AchievementReport = std::function<void(std::string_view achievementId)>;
    using ScoreReport = std::function<void(std::int64_t score)>;
    // What the last finished cloud load found: a profile it adopted, no saved game at all, or an
    // error (the service failed or hung, or the copy was not a profile), which proves nothing
    // about the cloud.
    enum class CloudeLoadOutcome { None, Loaded, NoSavedGame, Failed };

    // Reward box timing, in minutes.
    static constexpr float IndemnificationIntervalTime = 20.0f;
    static constexpr float IndemnificationMaxTime = 360.0f;
    static constexpr float IndemnificationNextTime = 10.0f;

    static constexpr std::size_t      kRankingLimit = 10;
    static constexpr std::size_t      kSkinAchievementCount = 20;
    // Game-service configuration: the five achievements and the one leaderboard.
    static constexpr std::string_view kAchievementTwentySkins = "achievement_own_20_character_skins";
    static constexpr std::string_view kAchievementWave10 = "achievement_reach_wave_10";
    static constexpr std::string_view kAchievementWave20 = "achievement_reach_wave_20";
    static constexpr std::string_view kAchievementKills2000 = "achievement_2000_kills_in_a_run";
    static constexpr std::string_view kAchievementGold5000 = "achievement_hold_5000_gold";
    static constexpr std::string_view kLeaderboardId = "leaderboard_best_score";

    // The cloud copy of the profile, and the preferences of the cloud flow.
    static constexpr std::string_view kCloudeFileName = "CloudeData.sav";
    static constexpr std::string_view kGoogleLoginKey = "GoogleLogin";
    static constexpr std::string_view kFirstLoadDataKey = "HXDFirstLoadData";
    static constexpr std::string_view kFirstLoadMessageKey = "ljWq";
    // A cloud request unanswered after this many real seconds fails, so a hanging service can
    // neither keep a caller waiting nor adopt a profile long after the caller gave up.
    static constexpr double           kCloudeTimeLimitSeconds = 30.0;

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
    static inline bool                     isUnsavableNoticeShown = false;  // told once a process
    // The in-game savers, called in the order they were added.
    static inline std::vector<IngameSaver> ingameSaveCallback;
    static inline IngameSaveGate           ingameSaveGate;
    static inline CloudeResult             cloudeSaveResult;
    static inline CloudeResult             cloudeLoadResult;

    static inline AchievementReport        achievementReport;
    static inline ScoreReport              scoreReport;

    // Every value as on a first start with an empty store: a new profile, default options, an
    // empty ranking and an empty snapshot, nothing loaded yet.
    static void         ResetAll();

    // Saving and loading, through the shared preferences store; every flush is one transaction.
    //
    // Sent with true when the application goes to the background and with false when it quits:
    // writes the profile, options, ranking, stage and cleared wave, and while a run is live the
    // snapshot after the chain has filled it; then flushes. Nothing in the logo scene.
    static void         SaveData(bool isPause);
    // Once per process: makes the keeper and reads every record. A record that does not decode
    // is moved to a backup key (RecordPrefs) and its defaults are used.
    static void         LoadData();
    // The profile keys alone, flushed at once: for changes that must not wait for a pause.
    static bool         SaveProfile();
    // False when the store cannot be written (a read-only profile folder): play goes on, but
    // nothing of it outlives the process.
    static bool         CanSaveProgress();
    // Adds a reward (a video's crystals or gold) to the profile and flushes it at once, so a
    // process that dies after the reward was shown still has it.
    static bool         AddReward(GoodsType type, int amount);
    // The result screen's one save, when it has worked out the run's gold (wave bonus included)
    // and shown the new-record badge: pays the gold into the profile, enters the run into the
    // ranking (SetRanking), deletes the stored snapshot and, for a run from the manual slot,
    // zeroes the slot's run gold, all in one flush. No snapshot of this run is saved after it,
    // so wherever the program stops, the run is not offered to continue and its gold is in the
    // profile exactly once. A later video's extra gold goes through AddReward; leaving the
    // screen pays and ranks nothing more and only drops the run (CancelIngameData). False when
    // this run's result was saved already (nothing changes) or the flush failed (the changes
    // stay pending for the next flush).
    static bool         SaveRunResult(int runGold);
    // Drops the run: no continue, an empty chain, no gate, an empty snapshot, no run items or
    // skills chosen, and the stored snapshot deleted and flushed.
    static void         CancelIngameData();
    // The cleared wave of both slots; it reaches the file with the next flush.
    static void         SetClearWave(int waveId);

    // The manual save slot.
    static void         UserDirectSaveData();
    static bool         IsUserSaveData();
    // Restores the slot's snapshot and game scene and marks the next game scene as a continue;
    // the slot's profile, options, ranking and cleared wave stay unread.
    static void         UserDirectLoadData();
    static std::string  GetUserDirectSaveDate();
    // Replaces the profile by the decoded text; an empty or undecodable text changes nothing.
    static void         LoadPlayerData(std::string_view text);

    // Appends a saver to the chain; it is called while its owner lives.
    static void         AddIngameSaveCallback(platform::Component& owner, IngameSaveCallback saver);
    // Whether a save now would write the run snapshot: in the game scene, with a saver alive,
    // the gate open and the run's result not yet saved.
    static bool         IsIngameSaveLive();

    // Files a bought id under its model. An id already owned is not added twice; owning the
    // 20th distinct skin reports the achievement. Items and skills are not possessions.
    static void         AddItem(ShopModel model, std::string_view id);
    // The ranking entry of the run in the snapshot, with the profile's equipment and choices.
    static RankingInfo  RunRankingEntry();
    // Enters the run that just ended into the ranking, keeps the best 10 and reports the score
    // when it takes first place. An equal score sorts after the stored entries.
    static void         SetRanking();
    // The ranking order: higher score first.
    static bool         RankingSort(const RankingInfo& a, const RankingInfo& b);

    // Fire-and-forget reports to the game service (or to the hooks above, when set).
    static void         UnlockingAchievement(std::string_view achievementId);
    static void         ReportScore(std::int64_t score);

    // The cloud copy of the profile: the game service's saved game kCloudeFileName, holding the
    // profile's bytes alone. Of two conflicting copies the service keeps the one with the longer
    // played time, which is the profile's totalPlayTime. Each call replaces the pending
    // completion of its kind; an open that fails fails both pending completions.
    //
    // Whether the player wants to be signed in ("GoogleLogin", 1 when absent): read and write.
    static bool         isGoogleLogin();
    static void         isGoogleLogin(bool value);
    // Uploads the profile; a completion hears the outcome and a success stamps cloudSaveTime.
    static void         CloudeSaveGame(CloudeResult result);
    // Reads the cloud copy; a profile in it replaces this one and is saved locally at once.
    static void         CloudeLoadGame(CloudeResult result);
    // The load after the first sign-in of an installation, shown under the spinner. A copy in
    // the cloud replaces the profile and a message restarts the game at the consent scene on it;
    // when the service says there is no saved game the local profile is uploaded; after an error
    // nothing is written and the next start tries again. False when the flow has already
    // completed on this installation or already ran in this process.
    static bool         FirstLoadCloudeLoadData(CloudeResult result);
    static CloudeLoadOutcome LastCloudeLoadOutcome() { return lastCloudeLoad; }

    // Delays of the reward box, in minutes: in game and at the result, and in the lobby.
    static float        GetIndemnificationTiem() { return IndemnificationNextTime; }
    static float        GetIndemnificationTiemLobby() { return IndemnificationNextTime; }

protected:
    void                Awake() override;
    // Hands out the game service's answers, fails cloud requests past their time limit and
    // counts the play time.
    void                Update() override;
    void                OnApplicationPause(bool paused) override;
    void                OnApplicationQuit() override;

private:
    enum class CloudeKind { Save, Load };
    // The requests of one kind that are on their way: the newest, and those given up on.
    // No member initialisers: the class's own static members below are made of it.
    struct CloudeFlight {
        std::uint64_t   latest;
        std::uint64_t   abandonedUpTo;        // answers to requests up to this one are dropped
        double          deadline;             // real time
        bool            waiting;
    };

    static void         EnsureKeeper();
    // Configures the game service for saved games with its diagnostic log.
    static void         InitializeGameService();
    static std::string  LocalDateTimeText();
    static void         LoadRecords();
    static void         WriteProfile(platform::Prefs& store, const ProfileKeys& keys);
    // The in-game checks before the chain runs; the chain itself may be empty.
    static bool         IsRunLive();
    static void         RunIngameSavers(bool isPause);
    static void         PruneIngameSavers();

    static void         OpenCloude(CloudeKind kind);
    static void         OnCloudeOpened(CloudeKind kind, std::uint64_t serial, platform::GameService::SavedGameStatus status,
                                       const platform::GameService::SavedGameMetadata& game);
    static void         WriteCloude(std::uint64_t serial, const platform::GameService::SavedGameMetadata& game);
    static void         OnCloudeWritten(std::uint64_t serial, platform::GameService::SavedGameStatus status);
    static void         ReadCloude(std::uint64_t serial, const platform::GameService::SavedGameMetadata& game);
    static void         OnCloudeRead(std::uint64_t serial, platform::GameService::SavedGameStatus status,
                                     const std::vector<std::uint8_t>& data);
    static void         AdoptCloudeProfile(PlayerData profile);
    static void         FinishCloudeSave(bool isSuccess);
    static void         FinishCloudeLoad(CloudeLoadOutcome outcome);
    static void         FinishFirstLoad(bool isSuccess, const CloudeResult& result);
    static void         CheckCloudeTimeLimits();
    // The kind's requests so far have ended: their later answers are dropped.
    static void         Abandon(CloudeKind kind);
    static bool         IsAbandoned(CloudeKind kind, std::uint64_t serial);
    static void         Landed(CloudeKind kind, std::uint64_t serial);
    static CloudeFlight& Flight(CloudeKind kind);
    static void         ResetCloude();

    static inline bool  isDataLoaded = false;
    static inline bool  isRunResultSaved = false;

    static inline std::uint64_t     cloudeSerial = 0;
    static inline CloudeFlight      cloudeSaveFlight{0, 0, 0.0, false};
    static inline CloudeFlight      cloudeLoadFlight{0, 0, 0.0, false};
    static inline CloudeLoadOutcome lastCloudeLoad = CloudeLoadOutcome::None;
    static inline bool              firstLoadStarted = false;         // in this process
    static inline bool              firstLoadUploadPending = false;   // its upload marks the flow done
};

}  // namespace game
