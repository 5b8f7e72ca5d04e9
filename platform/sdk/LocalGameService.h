#pragma once

#include "platform/sdk/DeferredCalls.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/LocalSavedGames.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// logged and kept, with what they show, for a front end to draw (GetShownView). When the desktop
// front end sets a player at the screen, an interactive sign-in that could go ahead shows the
// sign-in view and waits for AcceptSignIn or CancelSignIn (closing the view cancels it); while a
// player is signed in, or remembered from an earlier sign-in here, it signs in without asking.
class LocalGameService : public GameService {
public:
    static constexpr std::string_view kCloudFolderSetting = "gameService.cloudFolder";
    static constexpr std::string_view kSignInSetting = "gameService.signIn";
    static constexpr std::string_view kPlayerNameSetting = "gameService.playerName";
    static constexpr std::string_view kCloudFolderName = "cloud";
    static constexpr std::string_view kInstallFolderName = "gameservice";
    static constexpr std::string_view kAccountFile = "account.json";
    static constexpr std::string_view kSignedInFile = "signed-in";

    enum class ViewKind { None, SignIn, Leaderboard, Achievements };
    struct ShownView {
        ViewKind        kind = ViewKind::None;
        std::string     playerName;             // SignIn: who signs in
        std::string     leaderboardId;
        std::string     leaderboardTitle;       // its display name, or the id without one
        std::vector<LeaderboardScore> scores;   // Leaderboard, best first
        std::vector<Achievement> achievements;  // Achievements, in id order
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
    void                SetPlayerAtScreen(bool present) { playerAtScreen = present; }
    const ShownView&    GetShownView() const { return shownView; }
    void                CloseView();
    void                AcceptSignIn();
    void                CancelSignIn();

    std::filesystem::path CloudFolder() const;
    std::filesystem::path InstallFolder() const;

private:
    SignInStatus        SignInNow(SignInMode mode);
    // Whether an interactive sign-in waits for the player instead of answering at once.
    bool                AsksPlayer(SignInMode mode) const;
    // A player signed in on this install and has not signed out since.
    bool                RemembersPlayer() const;
    void                AnswerSignIn(SignInMode mode, SignInStatus status, SignInHandler onDone);
    void                AnswerPrompt(std::optional<SignInStatus> status);
    // The account in the cloud, made on first use; false when it cannot be read or made.
    bool                LoadAccount();
    std::string         PlayerName() const;
    // The configuration's display name of an id, or the id itself without one.
    std::string         DisplayName(std::string_view id) const;
    void                NameAchievements(std::vector<Achievement>& achievements) const;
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
    SignInHandler       promptAnswer;           // the sign-in the shown SignIn view waits to answer
    bool                initialized = false;
    bool                playerAtScreen = false;
    bool                signedIn = false;
};

}  // namespace platform
