#include "app/HeadlessRun.h"

#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "lobby/LobbyMain.h"
#include "platform/assets/Resources.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/ScopedEnvironmentVariable.h"
#include "platform/storage/ScopedReadOnly.h"
#include "platform/storage/Prefs.h"
#include "stage/EnemyMgr.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

constexpr double kRunLimit = 900.0;
// Enough for the boot, the lobby and the start of a run: a new run's skill is ready at once.
constexpr double kRunStartLimit = 90.0;

// What a finished run's numbers must agree on: the result offers the run's gold, bonus included,
// the bonus follows the rule for newly best waves, a watched video doubles what is paid, and the
// lobby gets exactly what the result paid.
void ExpectTheGoldAddsUp(const RunRecord& run) {
    int bonus = 0;
    for (int wave = run.bestWaveBefore + 1; wave <= run.wavesCleared; ++wave) {
        bonus += EnemyMgr::kWaveClearGoldPerWave * wave;
    }
    EXPECT_EQ(run.waveBonus, bonus) << "50 gold per wave number beyond the best before the run";
    EXPECT_GE(run.pickedGold, 0);
    EXPECT_EQ(run.resultGold, run.pickedGold + run.waveBonus) << "result gold = run gold + wave bonus";
    EXPECT_EQ(run.paidGold, run.resultGold * (run.watchedResultVideo ? 2 : 1));
    EXPECT_EQ(run.goldAfter, run.goldBefore + run.paidGold);
}

TEST(HeadlessRun, BootsTheConsentSceneAndRunsTheAskedTime) {
    const platform::ScopedDataFolder folder;
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = 1.0, .seed = 3, .frameRate = 30.0f});
    EXPECT_EQ(summary.frames, 30);
    EXPECT_EQ(summary.scenesLoaded, 1);
    EXPECT_EQ(summary.finalScene, "Consent");
    EXPECT_EQ(summary.errors, 0);
    EXPECT_NE(FormatSummary(summary).find("30 frames"), std::string::npos);
}

// A returning player's profile, saved where the next process reads it.
void SaveProfileWithGold(int gold) {
    GameDataMgr::ResetAll();
    GameDataMgr::playerData.gold = gold;
    ASSERT_TRUE(GameDataMgr::SaveProfile());
}

// Seed 53 prefers the heavy armour, pauses the run once and watches the result's video.
TEST(HeadlessRun, TheAutopilotBuysASkillPlaysARunToItsEndUsingItAndComesBackWithItsGold) {
    const platform::ScopedDataFolder folder;
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunLimit, .seed = 53, .frameRate = 30.0f});
    EXPECT_EQ(summary.errors, 0) << FormatSummary(summary);
    EXPECT_EQ(summary.scenesLoaded, 5) << "consent, logo, lobby, game scene, lobby";
    EXPECT_EQ(summary.finalScene.rfind("Lobby", 0), 0u) << summary.finalScene;
    ASSERT_TRUE(summary.run.has_value()) << FormatSummary(summary);
    const RunRecord& run = *summary.run;
    // A new profile's gold pays for the supporting fire alone, whichever skill the seed prefers.
    EXPECT_EQ(run.skill, "OVP");
    EXPECT_TRUE(run.items.empty()) << "no gold left for a run item";
    EXPECT_EQ(run.goldBefore, PlayerData::kDefaultGold - 800);
    EXPECT_GT(run.kills, 0);
    EXPECT_GE(run.level, 1);
    EXPECT_GT(run.playTime, 0.0f);
    EXPECT_LT(run.playTime, kRunLimit);
    EXPECT_GT(run.skillsUsed, 1) << "the skill is used again after its cooldown";
    EXPECT_EQ(run.revivals, 1) << "the free revival, once";
    EXPECT_EQ(run.pauses, 1);
    EXPECT_EQ(run.watchedResultVideo, run.resultGold > 0) << "the video is offered for a run that earned gold";
    ExpectTheGoldAddsUp(run);
    // The player reads the skill's name, never its table id.
    const std::string text = FormatRun(summary);
    EXPECT_NE(text.find("skill: Supporting Fire used"), std::string::npos) << text;
    EXPECT_EQ(text.find("OVP"), std::string::npos) << text;
}

TEST(HeadlessRun, WithGoldToSpareTheSeedPicksTheSkillAndARunItemIsBoughtToo) {
    struct Case {
        std::uint32_t   seed;
        const char*     skill;
        int             goldLeft;   // after the skill, the run item and (seed 4) a gacha box
    };
    const Case cases[] = {
        {4, "OVP", 2000 - 800 - 200 - 1000},
        {7, "nOC", 2000 - 1200 - 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const platform::ScopedDataFolder folder;
        SaveProfileWithGold(2000);
        const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunStartLimit, .seed = c.seed, .frameRate = 30.0f});
        ASSERT_TRUE(summary.started.has_value()) << FormatSummary(summary);
        EXPECT_EQ(summary.started->skill, c.skill);
        EXPECT_EQ(summary.started->items, std::vector<std::string>{"item008"});
        EXPECT_EQ(summary.started->goldBefore, c.goldLeft);
        EXPECT_EQ(summary.errors, 0) << FormatSummary(summary);
    }
}

// The two Korean consents come first, each with its check button; then the start goes on as
// anywhere else.
TEST(HeadlessRun, OnAKoreanDeviceTheAutopilotGivesBothConsentsAndStartsARun) {
    const platform::ScopedDataFolder folder;
    const platform::ScopedEnvironmentVariable locale("LC_ALL", "ko_KR.UTF-8");
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunStartLimit, .seed = 2, .frameRate = 30.0f});
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::ApplyPrivate, false)) << "both consents were given and stored";
    ASSERT_TRUE(summary.started.has_value()) << FormatSummary(summary);
    EXPECT_GE(summary.scenesLoaded, 4) << "consent, logo, lobby, game scene";
    EXPECT_EQ(summary.errors, 0) << FormatSummary(summary);
}

// A profile folder that cannot be written: the lobby tells the player once with a notice, which
// the autopilot answers with its OK button, and the run is played all the same.
TEST(HeadlessRun, OnAProfileThatCannotBeSavedTheAutopilotAnswersTheNoticeAndFinishesItsRun) {
    const platform::ScopedDataFolder folder;
    SaveProfileWithGold(PlayerData::kDefaultGold);
    const std::filesystem::path store = platform::Prefs::Shared().File();
    platform::Prefs::CloseShared();
    const platform::ScopedReadOnly readOnly({store, store.parent_path()});
    if (!readOnly.Applied()) {
        GTEST_SKIP() << "this file system cannot make the profile folder read-only for this user";
    }
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunLimit, .seed = 1, .frameRate = 30.0f});
    std::string notice = "answered the notice \"" + TableMgr::LocalizeString(LobbyMain::kUnsavableKey) + "\"";
    std::ranges::replace(notice, '\n', ' ');   // the report's lines are single lines
    EXPECT_EQ(std::ranges::count(summary.autopilot, notice), 1) << "told once\n" << FormatSummary(summary);
    ASSERT_TRUE(summary.run.has_value()) << FormatSummary(summary);
    EXPECT_EQ(summary.finalScene.rfind("Lobby", 0), 0u) << summary.finalScene;
    ExpectTheGoldAddsUp(*summary.run);
}

// A copy of the shipped content that the game reads while the object lives, with one file
// rewritten by the test.
class EditedResources {
public:
    EditedResources() : shipped(platform::Resources::Root()) {
        const char* base = std::getenv("GAME_TEST_TMP");
        const std::filesystem::path parent = base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        root = parent / ("edited-resources-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::copy(shipped, root, std::filesystem::copy_options::recursive);
        platform::Resources::SetRoot(root);
    }
    ~EditedResources() {
        platform::Resources::SetRoot(shipped);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    EditedResources(const EditedResources&) = delete;
    EditedResources& operator=(const EditedResources&) = delete;

    std::string Read(const std::string& file) const {
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path shipped;
    std::filesystem::path root;
};

TEST(HeadlessRun, EveryTableIsReadOnceAProcessThoughTheRunStartsAfterTheLobby) {
    const platform::ScopedDataFolder folder;
    const int loadsBefore = TableMgr::LoadCount();
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunStartLimit, .seed = 5, .frameRate = 30.0f});
    ASSERT_TRUE(summary.started.has_value()) << FormatSummary(summary);
    EXPECT_EQ(TableMgr::LoadCount() - loadsBefore, 1) << "consent, logo, lobby and game scene share one read";
}

TEST(HeadlessRun, AnEquippedCharacterWithABrokenRowPlaysWithTheShippedValuesAndCanDie) {
    const EditedResources resources;
    // The first row loses its model column, which ends the table before any character is read.
    std::string table = resources.Read("Table/CharacterTable.csv");
    const std::size_t firstLineEnd = table.find('\n');
    const std::size_t lastComma = table.rfind(',', firstLineEnd);
    ASSERT_NE(lastComma, std::string::npos);
    table.erase(lastComma, firstLineEnd - lastComma);
    resources.Write("Table/CharacterTable.csv", table);

    const platform::ScopedDataFolder folder;
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunLimit, .seed = 5, .frameRate = 30.0f});
    ASSERT_TRUE(summary.run.has_value()) << "the player dies as with the shipped table\n" << FormatSummary(summary);
    EXPECT_EQ(summary.run->skill, "OVP");
    EXPECT_GE(summary.run->skillsUsed, 1);
    EXPECT_LE(summary.run->skillsUsed, static_cast<int>(summary.run->playTime / 60.0f) + 2) << "one use a cool-down";
    EXPECT_TRUE(std::ranges::any_of(summary.errorLines, [](const std::string& line) {
        return line.find("plays with the shipped abilities") != std::string::npos;
    })) << "the fallback is logged";
}

TEST(HeadlessRun, TheSameSeedPlaysTheSameRun) {
    const auto play = [](std::uint32_t seed) {
        const platform::ScopedDataFolder folder;
        return FormatRun(RunHeadless(HeadlessOptions{.seconds = kRunLimit, .seed = seed, .frameRate = 30.0f}));
    };
    const std::string first = play(8);
    EXPECT_EQ(first, play(8));
    EXPECT_NE(first.find("kills:"), std::string::npos) << first;
}

}  // namespace
}  // namespace game
