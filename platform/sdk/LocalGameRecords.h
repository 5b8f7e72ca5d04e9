#pragma once

#include "platform/sdk/GameService.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The local game service's leaderboards and achievements: JSON files in its cloud folder.
// "leaderboards.json" keeps every player's best score per leaderboard; "achievements.json" the
// player's progress, one entry per achievement id. An entry's "totalSteps" (0 unless edited by
// hand) makes it an achievement that increments complete. A file that does not parse is left
// as it is and the reports fail, so a hand edit gone wrong loses nothing.
class LocalGameRecords {
public:
    using Achievement = GameService::Achievement;
    using LeaderboardScore = GameService::LeaderboardScore;

    static constexpr std::string_view kLeaderboardsFile = "leaderboards.json";
    static constexpr std::string_view kAchievementsFile = "achievements.json";

    explicit            LocalGameRecords(std::filesystem::path folder) : folder(std::move(folder)) {}

    // A lower score than the player's best changes nothing and still succeeds.
    bool                ReportScore(const GameService::Player& player, std::string_view leaderboardId,
                                    std::int64_t score) const;
    // Best first, ranked from 1; none when the file cannot be read.
    std::optional<std::vector<LeaderboardScore>> LoadScores(std::string_view leaderboardId) const;

    bool                Unlock(std::string_view achievementId) const;
    bool                Increment(std::string_view achievementId, int steps) const;
    // In id order; none when the file cannot be read.
    std::optional<std::vector<Achievement>> LoadAchievements() const;

private:
    std::filesystem::path folder;
};

}  // namespace platform
