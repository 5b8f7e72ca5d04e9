#include "platform/sdk/LocalGameService.h"

#include "platform/base/Log.h"
#include "platform/sdk/LocalGameRecords.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <random>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kPlayerIdDigits = 20;

// Shaped like a phone service's ids: "g" and twenty digits, from the system's entropy.
std::string NewPlayerId() {
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = "g";
    for (int i = 0; i < kPlayerIdDigits; ++i) {
        id.push_back(static_cast<char>('0' + digit(entropy)));
    }
    return id;
}

std::string LoginName() {
    for (const char* name : {"USER", "LOGNAME"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "Player";
}

}  // namespace

LocalGameService::LocalGameService() : LocalGameService(Settings::Current()) {}

LocalGameService::LocalGameService(const Settings& source) : settings(source) {}

fs::path LocalGameService::CloudFolder() const {
    if (const std::optional<std::string> configured = settings.Get(kCloudFolderSetting); configured && !configured->empty()) {
        return fs::path(*configured);
    }
    return AppFolders::DataFolder() / kCloudFolderName;
}

fs::path LocalGameService::InstallFolder() const {
    return AppFolders::DataFolder() / kInstallFolderName;
}

void LocalGameService::Initialize(const Configuration& value) {
    configuration = value;
    initialized = true;
    Trace("initialize", configuration.enableSavedGames ? "saved games on" : "saved games off");
}

void LocalGameService::SignIn(SignInMode mode, SignInHandler onDone) {
    if (AsksPlayer(mode)) {
        // A newer request takes the view over; the one it replaces was not taken up.
        AnswerPrompt(SignInStatus::Canceled);
        promptAnswer = onDone ? std::move(onDone) : [](SignInStatus) {};
        shownView = ShownView{};
        shownView.kind = ViewKind::SignIn;
        shownView.playerName = PlayerName();
        return;
    }
    AnswerSignIn(mode, SignInNow(mode), std::move(onDone));
}

bool LocalGameService::AsksPlayer(SignInMode mode) const {
    // As a platform's service does, it asks only when nobody is signed in here or remembered.
    return mode == SignInMode::Interactive && playerAtScreen && initialized && Online() && !signedIn && !RemembersPlayer();
}

bool LocalGameService::RemembersPlayer() const {
    std::error_code error;
    return fs::exists(InstallFolder() / kSignedInFile, error);
}

void LocalGameService::AnswerSignIn(SignInMode mode, SignInStatus status, SignInHandler onDone) {
    Trace(mode == SignInMode::Silent ? "silent sign-in" : "sign-in", StatusName(status));
    if (onDone) {
        answers.Push([onDone = std::move(onDone), status] { onDone(status); });
    }
}

void LocalGameService::AcceptSignIn() {
    AnswerPrompt(std::nullopt);
}

void LocalGameService::CancelSignIn() {
    AnswerPrompt(SignInStatus::Canceled);
}

void LocalGameService::CloseView() {
    if (shownView.kind == ViewKind::SignIn) {
        CancelSignIn();
        return;
    }
    shownView = ShownView{};
}

// None: the player accepted, so the sign-in goes ahead as the settings and the network say.
void LocalGameService::AnswerPrompt(std::optional<SignInStatus> status) {
    if (!promptAnswer) {
        return;
    }
    SignInHandler onDone = std::move(promptAnswer);
    promptAnswer = nullptr;
    shownView = ShownView{};
    const SignInStatus answer = status ? *status : SignInNow(SignInMode::Interactive);
    AnswerSignIn(SignInMode::Interactive, answer, std::move(onDone));
}

GameService::SignInStatus LocalGameService::SignInNow(SignInMode mode) {
    if (!initialized) {
        Log::Error("Game service: sign-in before Initialize");
        return SignInStatus::InternalError;
    }
    if (!Online()) {
        return SignInStatus::NetworkError;
    }
    const std::string answer = settings.GetString(kSignInSetting, "allow");
    if (answer == "fail") {
        return SignInStatus::InternalError;
    }
    if (mode == SignInMode::Silent && (answer == "cancel" || !RemembersPlayer())) {
        return SignInStatus::UiSignInRequired;
    }
    if (answer == "cancel") {
        return SignInStatus::Canceled;
    }
    if (!LoadAccount() || !Files::WriteAllText(InstallFolder() / kSignedInFile, player.id + "\n")) {
        return SignInStatus::InternalError;
    }
    signedIn = true;
    return SignInStatus::Success;
}

bool LocalGameService::LoadAccount() {
    const fs::path file = CloudFolder() / kAccountFile;
    std::string id;
    if (const std::optional<std::string> text = Files::ReadAllText(file)) {
        const Json account = Json::parse(*text, nullptr, false);
        if (!account.is_object() || !account.contains("id") || !account["id"].is_string()) {
            Log::Errorf("Game service: {} is not an account; nobody can sign in until it is mended", file.string());
            return false;
        }
        id = account["id"].get<std::string>();
    } else {
        id = NewPlayerId();
        if (!Files::WriteAllText(file, Json{{"id", id}}.dump(2) + "\n")) {
            return false;
        }
    }
    player = Player{std::move(id), PlayerName()};
    return true;
}

std::string LocalGameService::PlayerName() const {
    const std::string configured = settings.GetString(kPlayerNameSetting, "");
    return configured.empty() ? LoginName() : configured;
}

std::string LocalGameService::DisplayName(std::string_view id) const {
    std::string name = configuration.displayName ? configuration.displayName(id) : std::string();
    return name.empty() ? std::string(id) : name;
}

void LocalGameService::NameAchievements(std::vector<Achievement>& achievements) const {
    for (Achievement& achievement : achievements) {
        achievement.name = DisplayName(achievement.id);
    }
}

void LocalGameService::SignOut() {
    signedIn = false;
    player = Player{};
    std::error_code error;
    fs::remove(InstallFolder() / kSignedInFile, error);
    Trace("sign-out", "done");
}

GameService::Player LocalGameService::LocalPlayer() const {
    return signedIn ? player : Player{};
}

void LocalGameService::Report(std::string_view request, ReportHandler onDone, const std::function<bool()>& write) {
    // Reports are fire-and-forget: one made while signed out fails without a warning.
    const bool success = signedIn && write();
    Trace(request, success ? "done" : signedIn ? "failed" : "failed: nobody is signed in");
    if (onDone) {
        answers.Push([onDone = std::move(onDone), success] { onDone(success); });
    }
}

void LocalGameService::ReportScore(std::int64_t score, std::string_view leaderboardId, ReportHandler onDone) {
    Report("score report", std::move(onDone), [&] {
        return LocalGameRecords(CloudFolder()).ReportScore(player, leaderboardId, score);
    });
}

void LocalGameService::UnlockAchievement(std::string_view achievementId, ReportHandler onDone) {
    Report("achievement unlock", std::move(onDone), [&] { return LocalGameRecords(CloudFolder()).Unlock(achievementId); });
}

void LocalGameService::IncrementAchievement(std::string_view achievementId, int steps, ReportHandler onDone) {
    Report("achievement increment", std::move(onDone), [&] {
        return LocalGameRecords(CloudFolder()).Increment(achievementId, steps);
    });
}

void LocalGameService::LoadScores(std::string_view leaderboardId, ScoresHandler onDone) {
    std::optional<std::vector<LeaderboardScore>> scores;
    if (signedIn) {
        scores = LocalGameRecords(CloudFolder()).LoadScores(leaderboardId);
    }
    if (onDone) {
        answers.Push([onDone = std::move(onDone), scores = std::move(scores)] {
            onDone(scores.has_value(), scores.value_or(std::vector<LeaderboardScore>{}));
        });
    }
}

void LocalGameService::LoadAchievements(AchievementsHandler onDone) {
    std::optional<std::vector<Achievement>> achievements;
    if (signedIn) {
        achievements = LocalGameRecords(CloudFolder()).LoadAchievements();
        if (achievements) {
            NameAchievements(*achievements);
        }
    }
    if (onDone) {
        answers.Push([onDone = std::move(onDone), achievements = std::move(achievements)] {
            onDone(achievements.has_value(), achievements.value_or(std::vector<Achievement>{}));
        });
    }
}

void LocalGameService::ShowLeaderboardUI(std::string_view leaderboardId) {
    if (!signedIn) {
        Log::Warning("Game service: the leaderboard needs a signed-in player");
        return;
    }
    CancelSignIn();
    shownView = ShownView{};
    shownView.kind = ViewKind::Leaderboard;
    shownView.leaderboardId = std::string(leaderboardId);
    shownView.leaderboardTitle = DisplayName(leaderboardId);
    shownView.scores = LocalGameRecords(CloudFolder()).LoadScores(leaderboardId).value_or(std::vector<LeaderboardScore>{});
    Log::Infof("Game service: leaderboard \"{}\", {} scores", leaderboardId, shownView.scores.size());
    for (const LeaderboardScore& score : shownView.scores) {
        Log::Infof("  {}. {} {}", score.rank, score.playerName, score.value);
    }
}

void LocalGameService::ShowAchievementsUI() {
    if (!signedIn) {
        Log::Warning("Game service: the achievements need a signed-in player");
        return;
    }
    CancelSignIn();
    shownView = ShownView{};
    shownView.kind = ViewKind::Achievements;
    shownView.achievements = LocalGameRecords(CloudFolder()).LoadAchievements().value_or(std::vector<Achievement>{});
    NameAchievements(shownView.achievements);
    Log::Infof("Game service: achievements, {} with progress", shownView.achievements.size());
    for (const Achievement& achievement : shownView.achievements) {
        Log::Infof("  {} {}{}", achievement.id, achievement.unlocked ? "unlocked" : "steps ",
                   achievement.unlocked ? "" : std::to_string(achievement.currentSteps));
    }
}

std::optional<GameService::SavedGameStatus> LocalGameService::SavedGamesRefusal(std::string_view request) const {
    if (!configuration.enableSavedGames) {
        Log::Errorf("Game service: {} while saved games are not enabled", request);
        return SavedGameStatus::BadInputError;
    }
    if (!signedIn) {
        Log::Warningf("Game service: {} while nobody is signed in", request);
        return SavedGameStatus::AuthenticationError;
    }
    return std::nullopt;
}

LocalSavedGames::Folders LocalGameService::SaveFolders() const {
    return {CloudFolder(), InstallFolder()};
}

void LocalGameService::OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                                           ConflictStrategy strategy, SavedGameHandler onDone) {
    LocalSavedGames::Opened opened;
    if (const std::optional<SavedGameStatus> refusal = SavedGamesRefusal("open")) {
        opened.status = *refusal;
    } else {
        opened = savedGames.Open(SaveFolders(), filename, source, strategy, Online());
    }
    Trace("open", StatusName(opened.status));
    if (onDone) {
        answers.Push([onDone = std::move(onDone), opened = std::move(opened)] { onDone(opened.status, opened.game); });
    }
}

void LocalGameService::CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                    std::span<const std::uint8_t> data, SavedGameHandler onDone) {
    LocalSavedGames::Opened committed;
    if (const std::optional<SavedGameStatus> refusal = SavedGamesRefusal("commit")) {
        committed.status = *refusal;
    } else {
        committed = savedGames.Commit(SaveFolders(), game, update, data, Online());
    }
    Trace("commit", StatusName(committed.status));
    if (onDone) {
        answers.Push([onDone = std::move(onDone), committed = std::move(committed)] {
            onDone(committed.status, committed.game);
        });
    }
}

void LocalGameService::ReadBinaryData(const SavedGameMetadata& game, ReadHandler onDone) {
    LocalSavedGames::Read read;
    if (const std::optional<SavedGameStatus> refusal = SavedGamesRefusal("read")) {
        read.status = *refusal;
    } else {
        read = savedGames.ReadData(game);
    }
    Trace("read", StatusName(read.status));
    if (onDone) {
        answers.Push([onDone = std::move(onDone), read = std::move(read)] { onDone(read.status, read.data); });
    }
}

bool LocalGameService::Online() const {
    return NetworkReachability::Current().IsReachable();
}

void LocalGameService::Trace(std::string_view request, std::string_view outcome) const {
    if (configuration.debugLog) {
        Log::Infof("Game service: {}: {}", request, outcome);
    }
}

}  // namespace platform
