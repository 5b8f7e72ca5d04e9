#pragma once

#include "platform/sdk/DeferredCalls.h"
#include "platform/sdk/GameService.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// For tests: a game service that answers at once what the test set. Hold() (or HoldReads())
// keeps the answers until ReleaseHeld(); Hang() swallows every request from then on, answering none. It holds
// saved games by name (SetSavedGame), and a conflicting copy set for a name is settled against
// the held one at the next open by the open's strategy, as the real service would. It starts
// initialised-less and signed out; SignIn succeeds unless SetSignInStatus says otherwise.
class FakeGameService : public GameService {
public:
    struct StoredGame {
        std::vector<std::uint8_t> data;
        Milliseconds    playedTime{0};
        std::string     description;
        TimePoint       lastModified{};
    };
    struct Open {
        std::string     filename;
        DataSource      source = DataSource::ReadCacheOrNetwork;
        ConflictStrategy strategy = ConflictStrategy::UseOriginal;
    };
    struct Score {
        std::int64_t    value = 0;
        std::string     leaderboardId;
    };

    void                Initialize(const Configuration& configuration) override;
    bool                IsInitialized() const override { return initializations > 0; }

    void                SignIn(SignInMode mode, SignInHandler onDone) override;
    void                SignOut() override { signedIn = false; }
    bool                IsSignedIn() const override { return signedIn; }
    Player              LocalPlayer() const override { return signedIn ? player : Player{}; }

    void                ReportScore(std::int64_t score, std::string_view leaderboardId, ReportHandler onDone) override;
    void                LoadScores(std::string_view leaderboardId, ScoresHandler onDone) override;
    void                ShowLeaderboardUI(std::string_view leaderboardId) override;

    void                UnlockAchievement(std::string_view achievementId, ReportHandler onDone) override;
    void                IncrementAchievement(std::string_view achievementId, int steps, ReportHandler onDone) override;
    void                LoadAchievements(AchievementsHandler onDone) override;
    void                ShowAchievementsUI() override { ++achievementViews; }

    void                OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                                            ConflictStrategy strategy, SavedGameHandler onDone) override;
    void                CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                     std::span<const std::uint8_t> data, SavedGameHandler onDone) override;
    void                ReadBinaryData(const SavedGameMetadata& game, ReadHandler onDone) override;

    void                DeliverEvents() override {}

    // Commands: what the service answers.
    void                SetSignInStatus(SignInStatus status) { signInStatus = status; }
    void                SetSignedIn(bool value) { signedIn = value; }
    void                SetPlayer(Player value) { player = std::move(value); }
    void                SetOpenStatus(SavedGameStatus status) { openStatus = status; }
    void                SetCommitStatus(SavedGameStatus status) { commitStatus = status; }
    void                SetReadStatus(SavedGameStatus status) { readStatus = status; }
    void                SetReportsSucceed(bool value) { reportsSucceed = value; }
    void                Hold() { holding = true; }
    // Holds only the reads of saved games; the rest is answered at once.
    void                HoldReads() { holdingReads = true; }
    // Stops holding and hands out what was held, in order; returns how many.
    std::size_t         ReleaseHeld();
    void                Hang() { hanging = true; }

    // The service's storage.
    void                SetSavedGame(std::string filename, StoredGame game);
    void                SetConflictingCopy(std::string filename, StoredGame game);
    void                EraseSavedGame(const std::string& filename) { savedGames.erase(filename); }
    std::optional<StoredGame> SavedGame(const std::string& filename) const;

    // What the game asked for.
    int                 Initializations() const { return initializations; }
    const Configuration& LastConfiguration() const { return configuration; }
    const std::vector<SignInMode>& SignIns() const { return signIns; }
    const std::vector<Open>& Opens() const { return opens; }
    int                 Commits() const { return commits; }
    const SavedGameUpdate& LastUpdate() const { return lastUpdate; }
    int                 Reads() const { return reads; }
    const std::vector<std::string>& Unlocked() const { return unlocked; }
    const std::map<std::string, int>& Increments() const { return increments; }
    const std::vector<Score>& Scores() const { return scores; }
    int                 LeaderboardViews() const { return leaderboardViews; }
    int                 AchievementViews() const { return achievementViews; }
    std::size_t         HeldCount() const { return held.Size(); }

private:
    // Answers now, or later when holding, or never when hanging.
    void                Answer(DeferredCalls::Call call);
    SavedGameMetadata   MetadataOf(const std::string& filename) const;

    std::map<std::string, StoredGame> savedGames;
    std::map<std::string, StoredGame> conflicting;
    std::map<std::uint64_t, std::string> openGames;
    std::uint64_t       nextHandle = 1;
    DeferredCalls       held;
    Configuration       configuration;
    Player              player{"g00000000000000000001", "Fake Player"};
    SignInStatus        signInStatus = SignInStatus::Success;
    SavedGameStatus     openStatus = SavedGameStatus::Success;
    SavedGameStatus     commitStatus = SavedGameStatus::Success;
    SavedGameStatus     readStatus = SavedGameStatus::Success;
    bool                reportsSucceed = true;
    bool                signedIn = false;
    bool                holding = false;
    bool                holdingReads = false;
    bool                hanging = false;

    int                 initializations = 0;
    std::vector<SignInMode> signIns;
    std::vector<Open>   opens;
    int                 commits = 0;
    SavedGameUpdate     lastUpdate;
    int                 reads = 0;
    std::vector<std::string> unlocked;
    std::map<std::string, int> increments;
    std::vector<Score>  scores;
    int                 leaderboardViews = 0;
    int                 achievementViews = 0;
};

}  // namespace platform
