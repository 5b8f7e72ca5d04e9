#include "app/HeadlessRun.h"

#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {
namespace {

constexpr double kRunLimit = 900.0;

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

TEST(HeadlessRun, TheAutopilotBuysARunItemPlaysARunToItsEndAndComesBackWithItsGold) {
    const platform::ScopedDataFolder folder;
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = kRunLimit, .seed = 5, .frameRate = 30.0f});
    EXPECT_TRUE(Mentions(summary, "bought run item")) << FormatSummary(summary);
    EXPECT_TRUE(Mentions(summary, "run started in scene"));
    EXPECT_TRUE(Mentions(summary, "the run ended")) << FormatSummary(summary);
    EXPECT_TRUE(Mentions(summary, "back in the lobby"));
    EXPECT_EQ(summary.scenesLoaded, 5) << "consent, logo, lobby, game scene, lobby";
    EXPECT_EQ(summary.finalScene.rfind("Lobby", 0), 0u) << summary.finalScene;
    ASSERT_TRUE(summary.run.has_value());
    EXPECT_GT(summary.run->kills, 0);
    EXPECT_GE(summary.run->level, 1);
    EXPECT_GT(summary.run->playTime, 0.0f);
    EXPECT_LT(summary.run->playTime, kRunLimit);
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
