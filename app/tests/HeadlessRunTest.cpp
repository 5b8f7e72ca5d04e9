#include "app/HeadlessRun.h"

#include "foundation/profile/GameDataMgr.h"
#include "platform/storage/ScopedDataFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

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
        EXPECT_TRUE(Mentions(summary, fmt::format("run started in scene 4 with skill '{}'", c.skill)));
        EXPECT_TRUE(Mentions(summary, fmt::format("used skill '{}'", c.skill)));
        EXPECT_EQ(summary.errors, 0);
    }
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
