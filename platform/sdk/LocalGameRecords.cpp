#include "platform/sdk/LocalGameRecords.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A missing file is an empty record; one that does not parse is none.
std::optional<Json> ReadRecord(const fs::path& file) {
    const std::optional<std::string> text = Files::ReadAllText(file);
    if (!text) {
        return Json::object();
    }
    Json record = Json::parse(*text, nullptr, false);
    if (!record.is_object()) {
        Log::Errorf("Game service: {} does not parse; it is left as it is", file.string());
        return std::nullopt;
    }
    return record;
}

bool WriteRecord(const fs::path& file, const Json& record) {
    return Files::WriteAllText(file, record.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

template <typename T>
T Field(const Json& object, const char* name, T fallback) {
    const auto field = object.find(name);
    if (field == object.end()) {
        return fallback;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return field->is_boolean() ? field->get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return field->is_string() ? field->get<std::string>() : fallback;
    } else {
        return field->is_number_integer() ? field->get<T>() : fallback;
    }
}

// Changes one achievement's entry and writes the file; false when it cannot.
template <typename Change>
bool UpdateAchievement(const fs::path& file, std::string_view achievementId, Change change) {
    if (achievementId.empty()) {
        Log::Error("Game service: an achievement without an id");
        return false;
    }
    std::optional<Json> record = ReadRecord(file);
    if (!record) {
        return false;
    }
    Json& entry = (*record)[std::string(achievementId)];
    if (!entry.is_object()) {
        entry = Json::object();
    }
    change(entry);
    return WriteRecord(file, *record);
}

}  // namespace

bool LocalGameRecords::ReportScore(const GameService::Player& player, std::string_view leaderboardId,
                                   std::int64_t score) const {
    if (leaderboardId.empty()) {
        Log::Error("Game service: a score without a leaderboard");
        return false;
    }
    const fs::path file = folder / kLeaderboardsFile;
    std::optional<Json> record = ReadRecord(file);
    if (!record) {
        return false;
    }
    Json& board = (*record)[std::string(leaderboardId)];
    if (!board.is_object()) {
        board = Json::object();
    }
    Json& entry = board[player.id];
    const std::int64_t best = entry.is_object() ? Field<std::int64_t>(entry, "score", std::numeric_limits<std::int64_t>::min())
                                                : std::numeric_limits<std::int64_t>::min();
    if (score <= best) {
        return true;
    }
    entry = Json{{"name", player.name}, {"score", score}};
    return WriteRecord(file, *record);
}

std::optional<std::vector<LocalGameRecords::LeaderboardScore>> LocalGameRecords::LoadScores(std::string_view leaderboardId) const {
    const std::optional<Json> record = ReadRecord(folder / kLeaderboardsFile);
    if (!record) {
        return std::nullopt;
    }
    std::vector<LeaderboardScore> scores;
    const auto board = record->find(std::string(leaderboardId));
    if (board != record->end() && board->is_object()) {
        for (const auto& [playerId, entry] : board->items()) {
            if (entry.is_object()) {
                scores.push_back({playerId, Field<std::string>(entry, "name", ""), Field<std::int64_t>(entry, "score", 0), 0});
            }
        }
    }
    std::stable_sort(scores.begin(), scores.end(),
                     [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i].rank = static_cast<int>(i) + 1;
    }
    return scores;
}

bool LocalGameRecords::Unlock(std::string_view achievementId) const {
    return UpdateAchievement(folder / kAchievementsFile, achievementId, [](Json& entry) {
        entry["unlocked"] = true;
        const int total = Field(entry, "totalSteps", 0);
        if (total > 0) {
            entry["steps"] = total;
        }
    });
}

bool LocalGameRecords::Increment(std::string_view achievementId, int steps) const {
    if (steps <= 0) {
        Log::Errorf("Game service: {} steps for \"{}\" are no progress", steps, achievementId);
        return false;
    }
    return UpdateAchievement(folder / kAchievementsFile, achievementId, [steps](Json& entry) {
        if (Field(entry, "unlocked", false)) {
            return;
        }
        const int total = Field(entry, "totalSteps", 0);
        const std::int64_t reached = static_cast<std::int64_t>(Field(entry, "steps", 0)) + steps;
        const int capped = static_cast<int>(std::min<std::int64_t>(reached, total > 0 ? total : std::numeric_limits<int>::max()));
        entry["steps"] = capped;
        if (total > 0 && capped >= total) {
            entry["unlocked"] = true;
        }
    });
}

std::optional<std::vector<LocalGameRecords::Achievement>> LocalGameRecords::LoadAchievements() const {
    const std::optional<Json> record = ReadRecord(folder / kAchievementsFile);
    if (!record) {
        return std::nullopt;
    }
    std::vector<Achievement> achievements;
    for (const auto& [id, entry] : record->items()) {
        if (entry.is_object()) {
            achievements.push_back({id, Field(entry, "steps", 0), Field(entry, "totalSteps", 0), Field(entry, "unlocked", false), {}});
        }
    }
    return achievements;
}

}  // namespace platform
