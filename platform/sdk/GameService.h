#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform's game service: the player's sign-in, leaderboards, achievements and saved games
// kept in the service's storage. Every answer is delivered on the main loop: an implementation
// queues what it learns and hands it out in DeliverEvents, which the game calls once a frame (a
// test's fake answers at once unless told to hold). Each request is answered once, or never
// when the service hangs, so a caller that waits keeps its own time limit. Fire-and-forget
// requests take an empty handler.
class GameService {
public:
    // The name a leaderboard or an achievement is shown by, in the player's language; empty
    // when the game has none for that id.
    using DisplayName = std::function<std::string(std::string_view id)>;

    struct Configuration {
        bool            enableSavedGames = false;
        bool            debugLog = false;      // the service logs every request and answer
        // A platform's service shows the names entered in its console; the local one asks the
        // game, and shows the id where this is unset or answers empty.
        DisplayName     displayName;
    };

    enum class SignInMode { Silent, Interactive };  // Silent shows no screen of the service's own
    enum class SignInStatus { Success, UiSignInRequired, Canceled, NetworkError, InternalError };

    struct Player {
        std::string     id;
        std::string     name;
    };

    enum class SavedGameStatus { Success, TimeoutError, NetworkError, AuthenticationError, BadInputError, InternalError };
    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
    // Which of two differing copies an open keeps: the original is the one the service holds,
    // the unmerged one was committed elsewhere (another device, or this one while offline).
    enum class ConflictStrategy { UseLongestPlaytime, UseMostRecentlySaved, UseOriginal, UseUnmerged };

    using Milliseconds = std::chrono::milliseconds;
    using TimePoint = std::chrono::system_clock::time_point;

    struct SavedGameMetadata {
        std::string     filename;
        std::string     description;
        Milliseconds    totalTimePlayed{0};
        TimePoint       lastModified{};
        bool            isNew = false;         // nothing has been committed under this name yet
        std::uint64_t   handle = 0;            // the open game; 0 once committed or never opened

        bool            IsOpen() const { return handle != 0; }
    };

    // A commit's changes to the metadata; a field left empty keeps its value.
    struct SavedGameUpdate {
        std::optional<Milliseconds> playedTime;
        std::optional<std::string> description;
    };

    struct LeaderboardScore {
        std::string     playerId;
        std::string     playerName;
        std::int64_t    value = 0;
        int             rank = 0;              // 1 for the best
    };

    struct Achievement {
        std::string     id;
        int             currentSteps = 0;
        int             totalSteps = 0;        // 0 for one that is only unlocked, never stepped
        bool            unlocked = false;
        std::string     name;                  // as the service shows it; empty where it has none
    };

    using SignInHandler = std::function<void(SignInStatus status)>;
    using ReportHandler = std::function<void(bool success)>;
    using ScoresHandler = std::function<void(bool success, const std::vector<LeaderboardScore>& scores)>;
    using AchievementsHandler = std::function<void(bool success, const std::vector<Achievement>& achievements)>;
    using SavedGameHandler = std::function<void(SavedGameStatus status, const SavedGameMetadata& game)>;
    using ReadHandler = std::function<void(SavedGameStatus status, const std::vector<std::uint8_t>& data)>;

    virtual             ~GameService() = default;

    // Once, before anything else; a second call only changes the configuration.
    virtual void        Initialize(const Configuration& configuration) = 0;
    virtual bool        IsInitialized() const = 0;

    virtual void        SignIn(SignInMode mode, SignInHandler onDone) = 0;
    virtual void        SignOut() = 0;
    virtual bool        IsSignedIn() const = 0;
    // The signed-in player; an empty id and name while nobody is.
    virtual Player      LocalPlayer() const = 0;

    // Keeps the player's best score on the leaderboard.
    virtual void        ReportScore(std::int64_t score, std::string_view leaderboardId, ReportHandler onDone) = 0;
    // Best first.
    virtual void        LoadScores(std::string_view leaderboardId, ScoresHandler onDone) = 0;
    virtual void        ShowLeaderboardUI(std::string_view leaderboardId) = 0;

    virtual void        UnlockAchievement(std::string_view achievementId, ReportHandler onDone) = 0;
    // Adds steps to an achievement that has them; reaching its total unlocks it.
    virtual void        IncrementAchievement(std::string_view achievementId, int steps, ReportHandler onDone) = 0;
    virtual void        LoadAchievements(AchievementsHandler onDone) = 0;
    virtual void        ShowAchievementsUI() = 0;

    // Opens the saved game of that name, made empty (isNew) when none exists, after settling a
    // conflict between two differing copies by the strategy.
    virtual void        OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                                            ConflictStrategy strategy, SavedGameHandler onDone) = 0;
    // Writes the data and the update into an open game and closes it.
    virtual void        CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                     std::span<const std::uint8_t> data, SavedGameHandler onDone) = 0;
    // The data of an open game; empty for a new one.
    virtual void        ReadBinaryData(const SavedGameMetadata& game, ReadHandler onDone) = 0;

    // Hands out the answers that have arrived.
    virtual void        DeliverEvents() = 0;

    static std::string_view StatusName(SignInStatus status);
    static std::string_view StatusName(SavedGameStatus status);

    // The installed implementation; a LocalGameService until another is installed.
    static GameService& Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<GameService> service);
};

}  // namespace platform
