/*
 * Imitates a game service with sign-in, scores, achievements and saved games, all in memory. Each
 * request is recorded at once, then its result is wrapped in a call that goes through Answer,
 * which runs it, holds it or drops it. Most state changes happen inside that call, so a held
 * sign-in or commit takes effect only on release. Saved games follow a handle: an open hands one
 * out, reads use it, and a commit closes it.
 */
#include "platform/sdk/FakeGameService.h"

#include "platform/sdk/SavedGameConflict.h"

namespace platform {

void FakeGameService::Initialize(const Configuration& value) {
    ++initializations;
    configuration = value;
}

// Hanging is tested before holding, so it wins when both are set. A dropped call loses its effects
// too: a hanging commit stores nothing.
void FakeGameService::Answer(DeferredCalls::Call call) {
    if (hanging) {
        return;
    }
    if (holding) {
        held.Push(std::move(call));
        return;
    }
    call();
}

std::size_t FakeGameService::ReleaseHeld() {
    // Cleared before the calls run, so a request made from a released handler is answered directly
    // instead of being held again.
    holding = false;
    holdingReads = false;
    return held.RunAll();
}

void FakeGameService::SignIn(SignInMode mode, SignInHandler onDone) {
    signIns.push_back(mode);
    // The status is fixed when the request is made, unlike the other answers, which read theirs
    // when they run. A failed attempt does not sign out a player who is already signed in.
    Answer([this, onDone = std::move(onDone), status = signInStatus] {
        signedIn = signedIn || status == SignInStatus::Success;
        if (onDone) {
            onDone(status);
        }
    });
}

void FakeGameService::ReportScore(std::int64_t score, std::string_view leaderboardId, ReportHandler onDone) {
    scores.push_back(Score{score, std::string(leaderboardId)});
    Answer([this, onDone = std::move(onDone)] {
        if (onDone) {
            // Evaluated when the answer runs: a report held while signed out succeeds if the
            // player is signed in by the release. The score stays recorded whatever the result.
            onDone(reportsSucceed && signedIn);
        }
    });
}

void FakeGameService::LoadScores(std::string_view leaderboardId, ScoresHandler onDone) {
    std::vector<LeaderboardScore> board;
    // The board is taken at request time, in reporting order and unsorted: scores 20 and then 50
    // come back as 20, 50.
    for (const Score& score : scores) {
        if (score.leaderboardId == leaderboardId) {
            board.push_back({player.id, player.name, score.value, 0});
        }
    }
    Answer([this, onDone = std::move(onDone), board = std::move(board)] {
        if (onDone) {
            onDone(reportsSucceed && signedIn, board);
        }
    });
}

void FakeGameService::ShowLeaderboardUI(std::string_view leaderboardId) {
    (void)leaderboardId;
    ++leaderboardViews;
}

void FakeGameService::UnlockAchievement(std::string_view achievementId, ReportHandler onDone) {
    // Repeats are kept, so an achievement unlocked twice is also loaded twice.
    unlocked.emplace_back(achievementId);
    Answer([this, onDone = std::move(onDone)] {
        if (onDone) {
            onDone(reportsSucceed && signedIn);
        }
    });
}

void FakeGameService::IncrementAchievement(std::string_view achievementId, int steps, ReportHandler onDone) {
    // Steps add up: 2 and then 3 give 5. Reaching any total does not unlock the achievement.
    increments[std::string(achievementId)] += steps;
    Answer([this, onDone = std::move(onDone)] {
        if (onDone) {
            onDone(reportsSucceed && signedIn);
        }
    });
}

void FakeGameService::LoadAchievements(AchievementsHandler onDone) {
    std::vector<Achievement> achievements;
    for (const std::string& id : unlocked) {
        achievements.push_back({id, 0, 0, true, {}});
    }
    Answer([this, onDone = std::move(onDone), achievements = std::move(achievements)] {
        if (onDone) {
            onDone(reportsSucceed && signedIn, achievements);
        }
    });
}

void FakeGameService::OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                                          ConflictStrategy strategy, SavedGameHandler onDone) {
    opens.push_back(Open{std::string(filename), source, strategy});
    // The name is copied because the caller's view may be gone by the time a held answer runs.
    Answer([this, name = std::string(filename), strategy, onDone = std::move(onDone)] {
        SavedGameMetadata game;
        const SavedGameStatus status = openStatus;
        if (status == SavedGameStatus::Success) {
            if (const auto other = conflicting.find(name); other != conflicting.end()) {
                SavedGameMetadata unmerged;
                unmerged.totalTimePlayed = other->second.playedTime;
                unmerged.lastModified = other->second.lastModified;
                // Without a held copy there is nothing to compare, so the conflicting one is taken
                // whatever the strategy. Otherwise played time and modification time are what this
                // passes on to decide.
                if (!savedGames.contains(name) ||
                    SavedGameConflict::Resolve(strategy, MetadataOf(name), unmerged) == SavedGameConflict::Choice::Unmerged) {
                    savedGames[name] = other->second;
                }
                // Settled once: the next open sees no conflict. A failed open does not get here
                // and leaves the conflict waiting.
                conflicting.erase(other);
            }
            game = MetadataOf(name);
            game.handle = nextHandle++;
            // Each open gets its own handle, even for the same name, and numbers are not reused.
            openGames[game.handle] = name;
        }
        if (onDone) {
            onDone(status, game);
        }
    });
}

void FakeGameService::CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                   std::span<const std::uint8_t> data, SavedGameHandler onDone) {
    ++commits;
    lastUpdate = update;
    // The bytes are copied because the span may not outlive the call when the answer is held.
    Answer([this, game, update, bytes = std::vector<std::uint8_t>(data.begin(), data.end()), onDone = std::move(onDone)] {
        SavedGameStatus status = commitStatus;
        SavedGameMetadata committed;
        const auto open = openGames.find(game.handle);
        if (open == openGames.end()) {
            // An unknown or closed handle outranks the status set by the test.
            status = SavedGameStatus::BadInputError;
        } else if (status == SavedGameStatus::Success) {
            // Creates the entry on the first commit to a new game, after which its metadata is no
            // longer new. Fields absent from the update keep their stored values.
            StoredGame& stored = savedGames[open->second];
            stored.data = bytes;
            stored.playedTime = update.playedTime.value_or(stored.playedTime);
            stored.description = update.description.value_or(stored.description);
            stored.lastModified = std::chrono::system_clock::now();
            committed = MetadataOf(open->second);
        }
        if (open != openGames.end()) {
            // The handle closes even when the commit fails, so a retry needs another open; a
            // second commit with the same handle gets BadInputError.
            openGames.erase(open);
        }
        if (onDone) {
            onDone(status, committed);
        }
    });
}

void FakeGameService::ReadBinaryData(const SavedGameMetadata& game, ReadHandler onDone) {
    ++reads;
    DeferredCalls::Call answer = [this, game, onDone = std::move(onDone)] {
        SavedGameStatus status = readStatus;
        std::vector<std::uint8_t> data;
        const auto open = openGames.find(game.handle);
        if (open == openGames.end()) {
            status = SavedGameStatus::BadInputError;
        } else if (status == SavedGameStatus::Success) {
            // A new game that was never committed reads as a success with no data. The handle
            // stays open for further reads or a commit.
            if (const auto stored = savedGames.find(open->second); stored != savedGames.end()) {
                data = stored->second.data;
            }
        }
        if (onDone) {
            onDone(status, data);
        }
    };
    // When hanging, the read goes on to Answer, which drops it.
    if (holdingReads && !hanging) {
        held.Push(std::move(answer));
        return;
    }
    Answer(std::move(answer));
}

void FakeGameService::SetSavedGame(std::string filename, StoredGame game) {
    savedGames[std::move(filename)] = std::move(game);
}

void FakeGameService::SetConflictingCopy(std::string filename, StoredGame game) {
    conflicting[std::move(filename)] = std::move(game);
}

std::optional<FakeGameService::StoredGame> FakeGameService::SavedGame(const std::string& filename) const {
    const auto found = savedGames.find(filename);
    if (found == savedGames.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Leaves the handle unset; only an open assigns one.
GameService::SavedGameMetadata FakeGameService::MetadataOf(const std::string& filename) const {
    SavedGameMetadata game;
    game.filename = filename;
    const auto stored = savedGames.find(filename);
    game.isNew = stored == savedGames.end();
    if (!game.isNew) {
        game.description = stored->second.description;
        game.totalTimePlayed = stored->second.playedTime;
        game.lastModified = stored->second.lastModified;
    }
    return game;
}

}  // namespace platform
