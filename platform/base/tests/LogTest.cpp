/*
 * A LogCapture takes over log output for its scope and hides lines from the sink set before it,
 * which gets them again once the scope ends.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Log, CaptureSeesLinesAndRestoresThePreviousSink) {
    std::vector<std::string> outer;
    Log::SetSink([&](LogLevel, std::string_view text) { outer.emplace_back(text); });
    {
        LogCapture capture;
        Log::Errorf("table {} broken at line {}", "WeaponTable", 3);
        EXPECT_TRUE(capture.Contains("WeaponTable broken at line 3"));
        EXPECT_TRUE(outer.empty());
    }
    Log::Info("after");
    // The sink holds outer by reference, so it is replaced before outer goes away.
    Log::SetSink({});
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0], "after");
}

}  // namespace
}  // namespace platform
