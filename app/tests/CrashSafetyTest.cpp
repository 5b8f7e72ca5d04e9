#include "app/Autopilot.h"
#include "app/HeadlessGame.h"
#include "app/ProfileLedger.h"
#include "app/SoakRun.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RecordPrefs.h"
#include "foundation/tests/SavingChild.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/util/CustomMathf.h"
#include "lobby/LobbyMain.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "stage/screens/IngameResult.h"
#include "stage/session/IngameMgr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace game {
namespace {

using Phase = SoakRun::Phase;

constexpr int kRuns = 50;
constexpr float kFrameRate = 30.0f;
constexpr double kBootLimitSeconds = 120.0;
constexpr double kPlayLimitSeconds = 600.0;

// Where in a run the kill lands: a number of frames into one of its phases (or the moment the run
// leaves that phase, when it is shorter).
struct KillPoint {
    Phase               phase;
    int                 frames;
};

KillPoint DrawKillPoint(std::mt19937& random) {
    struct Span {
        Phase           phase;
        int             maxFrames;
    };
    // At 30 frames a second: the lobby's shop, a 40-second life, the popup's think time,
    // the result's, and the lobby after it.
    constexpr Span kSpans[] = {{Phase::Lobby, 90}, {Phase::Run, 1200}, {Phase::Revival, 12}, {Phase::Result, 12},
                               {Phase::BackInLobby, 30}};
    const Span& span = kSpans[std::uniform_int_distribution<std::size_t>(0, std::size(kSpans) - 1)(random)];
    return {span.phase, std::uniform_int_distribution<int>(0, span.maxFrames)(random)};
}

// What the child leaves beside the data folder when it stops to be killed: the profile as the last
// flush put it in the file, read through a connection of its own, and what the run promised.
struct KillNote {
    bool                hasProfile = false;
    std::string         uuid;
    int                 gold = 0;
    int                 crystal = 0;
    std::set<std::string> possessions;
    bool                hasSnapshot = false;
    bool                resultOpened = false;
    int                 goldWithRun = 0;    // the gold before the result plus the run's, once

    void Write(const std::filesystem::path& file) const {
        std::ofstream out(file, std::ios::trunc);
        out << hasProfile << ' ' << (uuid.empty() ? "-" : uuid) << ' ' << gold << ' ' << crystal << ' ' << hasSnapshot << ' '
            << resultOpened << ' ' << goldWithRun << ' ' << possessions.size() << '\n';
        for (const std::string& owned : possessions) {
            out << owned << '\n';
        }
    }
    static KillNote Read(const std::filesystem::path& file) {
        KillNote note;
        std::ifstream in(file);
        std::size_t count = 0;
        in >> note.hasProfile >> note.uuid >> note.gold >> note.crystal >> note.hasSnapshot >> note.resultOpened >>
            note.goldWithRun >> count;
        in.ignore();
        for (std::string line; count > 0 && std::getline(in, line); --count) {
            note.possessions.insert(line);
        }
        return note;
    }
};

void NoteCommittedProfile(KillNote& note) {
    platform::Prefs committed(platform::Prefs::Shared().File());
    constexpr ProfileKeys keys = ProfileKeys::Main();
    if (const std::optional<PlayerData> profile =
            CustomMathf::DeserializeFromString<PlayerData>(committed.GetString(keys.playerData))) {
        note.hasProfile = true;
        note.uuid = profile->uuid;
        note.gold = profile->gold;
        note.crystal = profile->crystal;
        note.possessions = ProfileLedger::Possessions(*profile);
    }
    note.hasSnapshot = !committed.GetString(keys.ingameData).empty();
}

int ShownRunGold() {
    const IngameMgr* session = IngameMgr::_instance.Get();
    const IngameResult* screen = session != nullptr ? session->result.Get() : nullptr;
    return screen != nullptr ? screen->gold : 0;
}

// The child: boots the game as a restarted process does and plays one short run up to the kill
// point, then notes what it has and waits there, the game still up, to be killed.
[[noreturn]] void PlayToKillPoint(std::uint32_t seed, const KillPoint& point, const std::filesystem::path& noteFile,
                                  const testing::Report& report) {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    HeadlessGame game(seed, kFrameRate);
    platform::Engine& engine = game.Engine();
    SoakRun run(seed, SoakRunSettings{.lifeSeconds = 40.0, .backgroundOnce = true});
    KillNote note;
    int goldBeforeResult = 0;
    const auto reached = [&] {
        return run.IsOver() || (run.Saw(point.phase) && (run.CurrentPhase() != point.phase || run.FramesInPhase() >= point.frames));
    };
    while (!reached() && engine.GetTime().unscaledTime < kPlayLimitSeconds) {
        engine.RunFrame();
        run.Step(engine);
        if (!run.ResultOpen(engine)) {
            goldBeforeResult = GameDataMgr::playerData.gold;
        } else if (!note.resultOpened) {
            note.resultOpened = true;
            note.goldWithRun = goldBeforeResult + ShownRunGold();
        }
    }
    NoteCommittedProfile(note);
    note.Write(noteFile);
    report(true);
    for (;;) {
        ::pause();
    }
}

bool LobbyOpen() {
    const LobbyMain* lobby = LobbyMain::instance.Get();
    return lobby != nullptr && lobby->IsOpened();
}

struct CrashSafetyTest : ::testing::Test {
    platform::ScopedDataFolder folder;
    std::filesystem::path noteFile = folder.Path() / "kill-note.txt";

    void TearDown() override { GameDataMgr::ResetAll(); }

    // The start after the kill, on the same folder, up to its lobby: checks what it finds there
    // against the note, then lets the autopilot decline a continue offer, as the next run starts
    // fresh, and quits.
    void StartAgainAndCheck(std::uint32_t seed, const KillNote& note, const std::string& where) {
        platform::Log::Sink previous = platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        {
            HeadlessGame game(seed, kFrameRate);
            platform::Engine& engine = game.Engine();
            Autopilot pilot(seed);
            bool checked = false;
            while (pilot.Report().size() < 2 && engine.GetTime().unscaledTime < kBootLimitSeconds) {
                engine.RunFrame();
                if (!checked && LobbyOpen()) {
                    checked = true;
                    CheckLobby(note, where);
                }
                pilot.Step(engine);
            }
            EXPECT_TRUE(checked) << where << ": no lobby opened after the restart";
        }
        platform::Log::SetSink(std::move(previous));
    }

    static void CheckLobby(const KillNote& note, const std::string& where) {
        const PlayerData& profile = GameDataMgr::playerData;
        EXPECT_FALSE(platform::Prefs::Shared().HasKey(RecordPrefs::BackupKey(ProfileKeys::Main().playerData, 1)))
            << where << ": the profile did not decode";
        if (note.hasProfile) {
            EXPECT_EQ(profile.uuid, note.uuid) << where << ": the saved profile was replaced";
            EXPECT_GE(profile.gold, note.gold) << where;
            EXPECT_GE(profile.crystal, note.crystal) << where;
            const std::set<std::string> owned = ProfileLedger::Possessions(profile);
            EXPECT_TRUE(std::includes(owned.begin(), owned.end(), note.possessions.begin(), note.possessions.end()))
                << where << ": a possession was lost";
        }
        const LobbyPopup* box = LobbyPopup::_instance.Get();
        const bool offered = GameDataMgr::isContinueState && box != nullptr && box->isShow;
        EXPECT_EQ(GameDataMgr::isContinueState, note.hasSnapshot) << where;
        if (note.resultOpened) {
            EXPECT_FALSE(offered) << where << ": a finished run is offered to continue";
            EXPECT_EQ(profile.gold, note.goldWithRun) << where << ": the run's gold is not in the profile exactly once";
        }
    }
};

// Fifty short runs, each killed at a seeded point of its lobby, run, revival, result or the
// lobby after it, each followed by a restart on the same folder.
TEST_F(CrashSafetyTest, AKilledGameLosesNothingSavedAndNeverContinuesAFinishedRun) {
    std::mt19937 random(2024);
    std::set<Phase> killedIn;
    for (int number = 1; number <= kRuns; ++number) {
        const std::uint32_t seed = 100 + static_cast<std::uint32_t>(number);
        const KillPoint point = DrawKillPoint(random);
        const std::string where = "run " + std::to_string(number) + ", " + std::to_string(point.frames) + " frames into the " +
                                  SoakRun::PhaseName(point.phase);
        std::filesystem::remove(noteFile);
        {
            testing::SavingChild child([&](const testing::Report& report) {
                PlayToKillPoint(seed, point, noteFile, report);
            });
            ASSERT_TRUE(child.WaitForReports(1)) << where << ": the child died before its kill point";
            ASSERT_TRUE(child.Kill()) << where;
        }
        ASSERT_TRUE(std::filesystem::exists(noteFile)) << where;
        const KillNote note = KillNote::Read(noteFile);
        killedIn.insert(point.phase);
        platform::Prefs::CloseShared();
        StartAgainAndCheck(seed, note, where);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_EQ(killedIn.size(), 5u) << "the kills land in every phase";
}

}  // namespace
}  // namespace game
