#include "platform/sdk/FakeProcess.h"
#include "platform/sdk/LocalProcess.h"
#include "platform/sdk/Process.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace platform {
namespace {

TEST(LocalProcess, KillRunsTheQuitHandlerAndTheIdIsOurs) {
    int quits = 0;
    LocalProcess process([&quits] { ++quits; });
    EXPECT_EQ(process.GetId(), static_cast<int>(::getpid()));
    process.Kill();
    EXPECT_EQ(quits, 1);
}

TEST(LocalProcess, KillWithoutAHandlerExitsCleanly) {
    EXPECT_EXIT(LocalProcess().Kill(), ::testing::ExitedWithCode(0), "");
}

TEST(Process, AnInstalledFakeCountsKillsAndTheLocalOneComesBack) {
    auto fake = std::make_unique<FakeProcess>();
    FakeProcess& handle = *fake;
    Process::Install(std::move(fake));
    Process::Current().Kill();
    EXPECT_EQ(handle.Kills(), 1);
    EXPECT_EQ(Process::Current().GetId(), 4242);
    Process::Install(nullptr);
    EXPECT_NE(dynamic_cast<LocalProcess*>(&Process::Current()), nullptr);
}

}  // namespace
}  // namespace platform
