// GameDataMgr's cloud copy of the profile and the first load after installation.
#include "foundation/profile/GameDataMgr.h"

#include "foundation/common/Common.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UILoading.h"
#include "foundation/util/CustomMathf.h"
#include "platform/base/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace game {
namespace {

using platform::GameService;
using SavedGameStatus = GameService::SavedGameStatus;

// Every preference read or written in this file goes through this one shared store, so a Save()
// here also flushes changes that other code has left pending in it.
platform::Prefs& Store() {
    return platform::Prefs::Shared();
}

double Now() {
    return platform::Time::RealtimeAsDouble();
}

// month/day/year hours:minutes, 24-hour clock: "12/25/2026 15:04".
std::string CloudSaveTimeText() {
    // The zero-based month and the years counted from 1900 are corrected in the format call:
    // tm_mon 11 and tm_year 126 print as 12 and 2026. localtime_r fills the local struct instead
    // of a shared static one.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       local.tm_hour, local.tm_min);
}

// Seconds to whole milliseconds, rounded to nearest: 12.3456 becomes 12346. A negative time counts
// as 0.
GameService::Milliseconds PlayedTime(double seconds) {
    return GameService::Milliseconds(static_cast<std::int64_t>(std::llround(std::max(seconds, 0.0) * 1000.0)));
}

// Flushed at once, because this key is what keeps FirstLoadCloudeLoadData from running the flow
// again on the next start.
void MarkFirstLoadDone() {
    platform::Prefs& store = Store();
    store.SetInt(GameDataMgr::kFirstLoadDataKey, 1);
    store.Save();
}

// The game service shows its boards and achievements by the names the game gives them.
struct ServiceName {
    std::string_view    id;
    std::string_view    key;
};

constexpr ServiceName kServiceNames[] = {
    {GameDataMgr::kLeaderboardId, "gsBS"},
    {GameDataMgr::kAchievementTwentySkins, "gsA1"},
    {GameDataMgr::kAchievementWave10, "gsA2"},
    {GameDataMgr::kAchievementWave20, "gsA3"},
    {GameDataMgr::kAchievementKills2000, "gsA4"},
    {GameDataMgr::kAchievementGold5000, "gsA5"},
};

// Looked up when the service draws, so the name follows the language.
std::string ServiceDisplayName(std::string_view id) {
    for (const ServiceName& entry : kServiceNames) {
        if (entry.id == id) {
            return TableMgr::LocalizeString(entry.key);
        }
    }
    // An id outside the table yields an empty name, not an error.
    return {};
}

}  // namespace

void GameDataMgr::InitializeGameService() {
    platform::GameService::Current().Initialize(
        {.enableSavedGames = true, .debugLog = true, .displayName = ServiceDisplayName});
}

bool GameDataMgr::isGoogleLogin() {
    // Only a stored 1 reads as true; any other number counts as signed out.
    return Store().GetInt(kGoogleLoginKey, 1) == 1;
}

void GameDataMgr::isGoogleLogin(bool value) {
    platform::Prefs& store = Store();
    store.SetInt(kGoogleLoginKey, value ? 1 : 0);
    store.Save();
}

void GameDataMgr::CloudeSaveGame(CloudeResult result) {
    cloudeSaveResult = std::move(result);
    OpenCloude(CloudeKind::Save);
}

void GameDataMgr::CloudeLoadGame(CloudeResult result) {
    cloudeLoadResult = std::move(result);
    OpenCloude(CloudeKind::Load);
}

void GameDataMgr::OpenCloude(CloudeKind kind) {
    // Both kinds draw from one counter, so the serials of a kind can have gaps but always rise.
    // The increment comes first: the first serial is 1, just above the initial abandonedUpTo of 0.
    const std::uint64_t serial = ++cloudeSerial;
    CloudeFlight& flight = Flight(kind);
    flight.latest = serial;
    // The limit covers the whole request, since neither the read nor the commit that follows the
    // open renews it. Opened at 100.0, the request must have its final answer before 130.0. All
    // flight fields are set before the service is called, so an answer that arrives inside the
    // call finds them ready and its Landed is not undone.
    flight.deadline = Now() + kCloudeTimeLimitSeconds;
    flight.waiting = true;
    GameService::Current().OpenWithAutomaticConflictResolution(
        kCloudeFileName, GameService::DataSource::ReadCacheOrNetwork, GameService::ConflictStrategy::UseLongestPlaytime,
        [kind, serial](SavedGameStatus status, const GameService::SavedGameMetadata& game) {
            OnCloudeOpened(kind, serial, status, game);
        });
}

void GameDataMgr::OnCloudeOpened(CloudeKind kind, std::uint64_t serial, SavedGameStatus status,
                                 const GameService::SavedGameMetadata& game) {
    if (IsAbandoned(kind, serial)) {
        return;
    }
    if (status != SavedGameStatus::Success) {
        platform::Log::Error("OpenWithAutomaticConflictResolution Faild!!");
        // Landing first stops the time limit from failing the same request a second time.
        Landed(kind, serial);
        // Both pending completions hear it. A request of the other kind that was told it failed
        // must change nothing when its own answers come in later, so those are dropped.
        const CloudeKind other = kind == CloudeKind::Save ? CloudeKind::Load : CloudeKind::Save;
        const bool otherPending = other == CloudeKind::Save ? static_cast<bool>(cloudeSaveResult)
                                                            : static_cast<bool>(cloudeLoadResult);
        if (otherPending) {
            Abandon(other);
        }
        if (kind == CloudeKind::Save) {
            FinishCloudeSave(false);
        } else if (const CloudeResult saveCompletion = std::exchange(cloudeSaveResult, nullptr)) {
            saveCompletion(false);
        }
        // After a failed save the load side is finished only if a load completion was waiting;
        // otherwise lastCloudeLoad would report a failure for a load nobody asked for.
        if (kind == CloudeKind::Load || otherPending) {
            FinishCloudeLoad(CloudeLoadOutcome::Failed);
        }
        return;
    }
    if (kind == CloudeKind::Save) {
        WriteCloude(serial, game);
    } else {
        ReadCloude(serial, game);
    }
}

void GameDataMgr::WriteCloude(std::uint64_t serial, const GameService::SavedGameMetadata& game) {
    // The profile is serialized when the open is answered, so the upload holds its state at this
    // moment, not at the call of CloudeSaveGame.
    const std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(playerData);
    // The played time only grows, unlike the time of day, so the conflict rule keeps the copy
    // that was played longest.
    GameService::SavedGameUpdate update;
    update.playedTime = PlayedTime(playerData.totalPlayTime);
    update.description = "Saved game at " + LocalDateTimeText();
    GameService::Current().CommitUpdate(game, update, bytes,
                                        [serial](SavedGameStatus status, const GameService::SavedGameMetadata&) {
                                            OnCloudeWritten(serial, status);
                                        });
}

void GameDataMgr::OnCloudeWritten(std::uint64_t serial, SavedGameStatus status) {
    // Checked again at this second answer, because the request may have been given up between the
    // open and the commit.
    if (IsAbandoned(CloudeKind::Save, serial)) {
        return;
    }
    Landed(CloudeKind::Save, serial);
    const bool isSuccess = status == SavedGameStatus::Success;
    if (!isSuccess) {
        platform::Log::Errorf("Cloud save: the commit failed ({})", GameService::StatusName(status));
    }
    FinishCloudeSave(isSuccess);
}

void GameDataMgr::ReadCloude(std::uint64_t serial, const GameService::SavedGameMetadata& game) {
    // A new entry has no content to read. Reporting NoSavedGame rather than Failed matters: it is
    // the outcome that lets the first load upload the local profile.
    if (game.isNew) {
        Landed(CloudeKind::Load, serial);
        FinishCloudeLoad(CloudeLoadOutcome::NoSavedGame);
        return;
    }
    GameService::Current().ReadBinaryData(game, [serial](SavedGameStatus status, const std::vector<std::uint8_t>& data) {
        OnCloudeRead(serial, status, data);
    });
}

void GameDataMgr::OnCloudeRead(std::uint64_t serial, SavedGameStatus status, const std::vector<std::uint8_t>& data) {
    if (IsAbandoned(CloudeKind::Load, serial)) {
        return;
    }
    Landed(CloudeKind::Load, serial);
    if (status != SavedGameStatus::Success) {
        platform::Log::Errorf("Cloud load: the read failed ({})", GameService::StatusName(status));
        FinishCloudeLoad(CloudeLoadOutcome::Failed);
        return;
    }
    // An entry that exists but holds no bytes is treated like a missing one, so the first load may
    // fill it.
    if (data.empty()) {
        FinishCloudeLoad(CloudeLoadOutcome::NoSavedGame);
        return;
    }
    std::optional<PlayerData> profile = CustomMathf::DeserializeFromByte<PlayerData>(data);
    if (!profile) {
        platform::Log::Error("Cloud load: the cloud copy is not a profile; the local profile is kept");
        // Failed, not NoSavedGame, so the first load does not write over a copy it could not
        // decode.
        FinishCloudeLoad(CloudeLoadOutcome::Failed);
        return;
    }
    // The profile must be in place before the finish, which saves playerData and then tells the
    // caller.
    AdoptCloudeProfile(std::move(*profile));
    FinishCloudeLoad(CloudeLoadOutcome::Loaded);
}

// Everything comes from the cloud copy except the play time, which is the larger of the two: with
// 3600 in the cloud and 5000 here, the adopted profile carries 5000.
void GameDataMgr::AdoptCloudeProfile(PlayerData profile) {
    // An older copy loaded by hand must not take back play time, or this device's next upload
    // could lose a conflict to a copy played less.
    profile.totalPlayTime = std::max(profile.totalPlayTime, playerData.totalPlayTime);
    playerData = std::move(profile);
}

void GameDataMgr::FinishCloudeSave(bool isSuccess) {
    // The flag is cleared on failure too, so a later upload is not mistaken for the first load's;
    // the key stays unset and the next start runs the flow again.
    if (firstLoadUploadPending) {
        firstLoadUploadPending = false;
        if (isSuccess) {
            MarkFirstLoadDone();
        }
    }
    // Taken out before it is called, so a completion that starts another save can register its own
    // without it being wiped afterwards.
    const CloudeResult completion = std::exchange(cloudeSaveResult, nullptr);
    if (completion) {
        if (isSuccess) {
            optionData.cloudSaveTime = CloudSaveTimeText();
        }
        completion(isSuccess);
    }
}

void GameDataMgr::FinishCloudeLoad(CloudeLoadOutcome outcome) {
    // Set before the completion runs, because FinishFirstLoad reads it there.
    lastCloudeLoad = outcome;
    const bool isSuccess = outcome == CloudeLoadOutcome::Loaded;
    // The local copy also keeps the callable and its captures alive during the call, even if the
    // completion starts a new load that replaces cloudeLoadResult.
    const CloudeResult completion = std::exchange(cloudeLoadResult, nullptr);
    if (isSuccess && completion) {
        optionData.cloudSaveTime = CloudSaveTimeText();
    }
    if (isSuccess) {
        // At once: a process that ends before its next save must not come back on the old profile.
        SaveProfile();
    }
    if (completion) {
        completion(isSuccess);
    }
}

bool GameDataMgr::FirstLoadCloudeLoadData(CloudeResult result) {
    if (Store().GetInt(kFirstLoadDataKey, 0) != 0 || firstLoadStarted) {
        return false;
    }
    // Set before the request and never cleared by a failure, so a failed first load is not retried
    // within this process.
    firstLoadStarted = true;
    UILoading::Show();
    CloudeLoadGame([result = std::move(result)](bool isSuccess) { FinishFirstLoad(isSuccess, result); });
    return true;
}

void GameDataMgr::FinishFirstLoad(bool isSuccess, const CloudeResult& result) {
    UILoading::Hide();
    if (result) {
        result(isSuccess);
    }
    // The bool cannot tell an empty cloud from an error, so the choice rests on the recorded
    // outcome.
    switch (lastCloudeLoad) {
        case CloudeLoadOutcome::Loaded:
            // Marked before the message is accepted: the profile is already saved locally, so a
            // player who closes the game here does not go through the load again.
            MarkFirstLoadDone();
            LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kFirstLoadMessageKey), [] {
                LobbyPopup::Hide();
                Common::GameRestart();
            });
            break;
        case CloudeLoadOutcome::NoSavedGame:
            // Only now is it safe to upload: the service said no copy exists to be written over.
            firstLoadUploadPending = true;
            // No completion is needed: FinishCloudeSave marks the flow done through the flag,
            // which has to be set before this call in case the answer comes at once.
            CloudeSaveGame(nullptr);
            break;
        case CloudeLoadOutcome::None:
        case CloudeLoadOutcome::Failed:
            platform::Log::Warning("Cloud load: the first load failed; the cloud copy is kept and the next start tries again");
            break;
    }
}

void GameDataMgr::CheckCloudeTimeLimits() {
    const double now = Now();
    for (const CloudeKind kind : {CloudeKind::Save, CloudeKind::Load}) {
        CloudeFlight& flight = Flight(kind);
        if (!flight.waiting || now < flight.deadline) {
            continue;
        }
        // Abandoned before the finish, because the completion may start a new request of this
        // kind; abandoning afterwards would drop that one as well.
        Abandon(kind);
        const bool isSave = kind == CloudeKind::Save;
        platform::Log::Errorf("Cloud {}: the game service did not answer in {} s", isSave ? "save" : "load",
                              kCloudeTimeLimitSeconds);
        if (isSave) {
            FinishCloudeSave(false);
        } else {
            FinishCloudeLoad(CloudeLoadOutcome::Failed);
        }
    }
}

// With latest at 7, answers to 7 and to earlier requests of this kind are dropped from now on,
// while the next request gets at least 8 and passes.
void GameDataMgr::Abandon(CloudeKind kind) {
    CloudeFlight& flight = Flight(kind);
    flight.waiting = false;
    flight.abandonedUpTo = flight.latest;
}

bool GameDataMgr::IsAbandoned(CloudeKind kind, std::uint64_t serial) {
    if (serial > Flight(kind).abandonedUpTo) {
        return false;
    }
    platform::Log::Warning("Cloud: an answer came after its request had ended; it is dropped");
    return true;
}

void GameDataMgr::Landed(CloudeKind kind, std::uint64_t serial) {
    CloudeFlight& flight = Flight(kind);
    // The answer to an older request leaves the newer one waiting, with its time limit still
    // running.
    if (serial == flight.latest) {
        flight.waiting = false;
    }
}

GameDataMgr::CloudeFlight& GameDataMgr::Flight(CloudeKind kind) {
    return kind == CloudeKind::Save ? cloudeSaveFlight : cloudeLoadFlight;
}

// Only the state in memory is reset; the stored first-load key is not touched here, and while it
// is set the flow stays off.
void GameDataMgr::ResetCloude() {
    // Serials keep counting, so an answer still on its way from before a reset is never taken
    // for a new request's.
    cloudeSaveFlight = CloudeFlight{cloudeSerial, cloudeSerial, 0.0, false};
    cloudeLoadFlight = CloudeFlight{cloudeSerial, cloudeSerial, 0.0, false};
    lastCloudeLoad = CloudeLoadOutcome::None;
    firstLoadStarted = false;
    firstLoadUploadPending = false;
}

}  // namespace game
