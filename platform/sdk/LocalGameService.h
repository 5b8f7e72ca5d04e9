#pragma once

#include "platform/sdk/DeferredCalls.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/LocalSavedGames.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Settings;

// This machine's game service. The "cloud" is the folder "cloud" in the player's data folder
// (the setting "gameService.cloudFolder" moves it, so that two installs can share one): the
// player's account, the saved games, and the leaderboard and achievement files. What belongs to
// this install (that the player signed in here, the cached saved games) is in "gameservice"
// beside it. Folders are looked up at each request, so they follow the data folder.
//
// An interactive sign-in asks nobody on a desktop and succeeds unless "gameService.signIn" says
// "cancel" (the player declines) or "fail" (the service errs); a silent one succeeds once an
// interactive one has, until SignOut, and otherwise needs the interactive one. Without the
// network (NetworkReachability) a sign-in fails with NetworkError and saved games come from the
// cache. The player's name is "gameService.playerName", else the login name; the id is made on
// the first sign-in and kept in the cloud. Answers wait for DeliverEvents. The shown views are
// logged and kept for a front end to draw (GetShownView).
class LocalGameService : public GameService {
public:
    static constexpr std::string_view kCloudFolderSetting = "gameService.cloudFolder";
    static constexpr std::string_view kSignInSetting = "gameService.signIn";
    static constexpr std::string_view kPlayerNameSetting = "gameService.playerName";
    static constexpr std::string_view kCloudFolderName = "cloud";
    static constexpr std::string_view kInstallFolderName = "gameservice";
    static constexpr std::string_view kAccountFile = "account.json";
    static constexpr std::string_view kSignedInFile = "signed-in";

    enum class ViewKind { None, Leaderboard, Achievements };
    struct ShownView {
        ViewKind        kind = ViewKind::None;
        std::string     leaderboardId;
    };

    // Reads the process's settings.
                        LocalGameService();
    explicit            LocalGameService(const Settings& settings);

    void                Initialize(const Configuration& configuration) override;
    bool                IsInitialized() const override { return initialized; }

    void                SignIn(SignInMode mode, SignInHandler onDone) override;
    void                SignOut() override;
    bool                IsSignedIn() const override { return signedIn; }
    Player              LocalPlayer() const override;

    void                ReportScore(std::int64_t score, std::string_view leaderboardId, ReportHandler onDone) override;
    void                LoadScores(std::string_view leaderboardId, ScoresHandler onDone) override;
    void                ShowLeaderboardUI(std::string_view leaderboardId) override;

    void                UnlockAchievement(std::string_view achievementId, ReportHandler onDone) override;
    void                IncrementAchievement(std::string_view achievementId, int steps, ReportHandler onDone) override;
    void                LoadAchievements(AchievementsHandler onDone) override;
    void                ShowAchievementsUI() override;

    void                OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                                            ConflictStrategy strategy, SavedGameHandler onDone) override;
    void                CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                     std::span<const std::uint8_t> data, SavedGameHandler onDone) override;
    void                ReadBinaryData(const SavedGameMetadata& game, ReadHandler onDone) override;

    void                DeliverEvents() override { answers.RunAll(); }

    // The front end's side.
    const ShownView&    GetShownView() const { return shownView; }
    void                CloseView() { shownView = ShownView{}; }

    std::filesystem::path CloudFolder() const;
    std::filesystem::path InstallFolder() const;

private:
    SignInStatus        SignInNow(SignInMode mode);
    // The account in the cloud, made on first use; false when it cannot be read or made.
    bool                LoadAccount();
    std::string         PlayerName() const;
    bool                Online() const;
    // Saved games need the configuration's consent and a signed-in player.
    std::optional<SavedGameStatus> SavedGamesRefusal(std::string_view request) const;
    LocalSavedGames::Folders SaveFolders() const;
    void                Trace(std::string_view request, std::string_view outcome) const;
    // Answers a report, failing it while nobody is signed in.
    void                Report(std::string_view request, ReportHandler onDone, const std::function<bool()>& write);

    const Settings&     settings;
    Configuration       configuration;
    LocalSavedGames     savedGames;
    DeferredCalls       answers;
    Player              player;
    ShownView           shownView;
    bool                initialized = false;
    bool                signedIn = false;
};

}  // namespace platform
