#include "app/HeadlessRun.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(HeadlessRun, BootsTheFirstSceneAndRunsTheAskedTime) {
    const HeadlessSummary summary = RunHeadless(HeadlessOptions{.seconds = 1.0, .seed = 3, .frameRate = 30.0f});
    EXPECT_EQ(summary.frames, 30);
    EXPECT_EQ(summary.scenesLoaded, 1);
    EXPECT_EQ(summary.finalScene, "Consent");
    EXPECT_EQ(summary.errors, 0);
    EXPECT_NE(FormatSummary(summary).find("30 frames"), std::string::npos);
}

}  // namespace
}  // namespace game
