#include "app/HeadlessRun.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/Resources.h"
#include "platform/storage/ScopedDataFolder.h"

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

namespace game {
namespace {

constexpr double kRunLimit = 900.0;
// Enough for the boot, the lobby and the start of a run: a new run's skill is ready at once.
constexpr double kRunStartLimit = 90.0;

bool Mentions(const HeadlessSummary& summary, std::string_view fragment) {
    return std::any_of(summary.autopilot.begin(), summary.autopilot.end(),
                       [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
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

TEST(HeadlessRun, TheAutopilotBuysASkillPlaysARunToItsEndUsingItAndComesBackWithItsGold) {
    const platform::ScopedDataFolder folder;
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunLimit, .seed = 5, .frameRate = 30.0f});
    // A new profile's gold pays for the supporting fire alone, whichever skill the seed prefers.
    EXPECT_TRUE(Mentions(summary, "bought skill Supporting Fire for 800 gold")) << FormatSummary(summary);
    EXPECT_TRUE(Mentions(summary, "no run item is affordable with 0 gold"));
    EXPECT_TRUE(Mentions(summary, "run started in scene"));
    EXPECT_TRUE(Mentions(summary, "the run ended")) << FormatSummary(summary);
    EXPECT_TRUE(Mentions(summary, "back in the lobby"));
    EXPECT_TRUE(Mentions(summary, "took the free revival")) << FormatSummary(summary);
    EXPECT_EQ(summary.errors, 0) << FormatSummary(summary);
    EXPECT_EQ(summary.scenesLoaded, 5) << "consent, logo, lobby, game scene, lobby";
    EXPECT_EQ(summary.finalScene.rfind("Lobby", 0), 0u) << summary.finalScene;
    ASSERT_TRUE(summary.run.has_value());
    EXPECT_GT(summary.run->kills, 0);
    EXPECT_GE(summary.run->level, 1);
    EXPECT_GT(summary.run->playTime, 0.0f);
    EXPECT_LT(summary.run->playTime, kRunLimit);
    EXPECT_EQ(summary.run->skill, "OVP");
    // The player reads the skill's name, never its table id.
    const std::string run = FormatRun(summary);
    EXPECT_NE(run.find("skill: Supporting Fire used"), std::string::npos) << run;
    EXPECT_EQ(run.find("OVP"), std::string::npos) << run;
    EXPECT_GT(summary.run->skillsUsed, 1) << "the skill is used again after its cooldown";
}

TEST(HeadlessRun, WithGoldToSpareTheSeedPicksTheSkillAndARunItemIsBoughtToo) {
    struct Case {
        std::uint32_t   seed;
        const char*     skill;
        const char*     bought;
    };
    const Case cases[] = {
        {4, "Supporting Fire", "bought skill Supporting Fire for 800 gold (it prefers Supporting Fire); 1200 gold left"},
        {7, "Heavy Armour", "bought skill Heavy Armour for 1200 gold (it prefers Heavy Armour); 800 gold left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const platform::ScopedDataFolder folder;
        SaveProfileWithGold(2000);
        const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunStartLimit, .seed = c.seed, .frameRate = 30.0f});
        EXPECT_TRUE(Mentions(summary, c.bought)) << FormatSummary(summary);
        EXPECT_TRUE(Mentions(summary, "bought run item item008 for 200 gold"));
        // Either game scene: the lobby before it is the seed's draw.
        EXPECT_TRUE(Mentions(summary, fmt::format("with skill '{}'", c.skill)));
        EXPECT_TRUE(Mentions(summary, fmt::format("used skill '{}'", c.skill)));
        EXPECT_EQ(summary.errors, 0);
    }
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
    ASSERT_TRUE(Mentions(summary, "run started in scene")) << FormatSummary(summary);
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
    ASSERT_TRUE(Mentions(summary, "the run ended")) << "the player dies as with the shipped table\n" << FormatSummary(summary);
    ASSERT_TRUE(summary.run.has_value());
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
