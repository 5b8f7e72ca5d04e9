/*
 * Checks the local analytics log by reading back the JSON lines it leaves in a data folder, and
 * checks that the process-wide current instance can be swapped for a recording fake. The tests
 * that write a file each hold a ScopedDataFolder for their whole body, so that the writes and
 * ReadLines meet in the same folder. ReadLines turns the file into one JSON value per line, which
 * lets a test count calls as well as look into them. The last test changes global state and
 * therefore installs null again at its end.
 */
#include "platform/sdk/Analytics.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/LocalAnalytics.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

// A file that cannot be read counts as empty text and gives no lines, so the caller sees a wrong
// count. A line that is not JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(Files::ReadAllText(file).value_or(""));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(LocalAnalytics, AppendsOneJsonLinePerCallToTheDataFolder) {
    const ScopedDataFolder folder;
    LocalAnalytics analytics;
    bool initialised = false;
    // The flag is checked straight after the call, so the first callback has to run before Init
    // returns.
    analytics.Init([&] { initialised = true; }, [](bool) {});
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(analytics.IsInitialized());

    analytics.ActivateApp();
    analytics.LogAppEvent("StageClear", std::nullopt,
                          {{"fb_content_id", std::string("Stage 7")}, {"fb_success", true}});
    analytics.LogAppEvent("fb_mobile_spent_credits", 30.0f, {{"Type", std::string("Gold")}});
    analytics.LogPurchase(1.99f, "USD", {{"ChargeShopDia", std::string("cash1001")}});

    const std::vector<nlohmann::json> lines = ReadLines(folder.Path() / LocalAnalytics::kFileName);
    // ASSERT, not EXPECT: the checks below index up to lines[3] and must not run on a shorter
    // vector.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "activateApp");
    EXPECT_EQ(lines[1]["kind"], "event");
    EXPECT_EQ(lines[1]["name"], "StageClear");
    // An event logged with nullopt leaves the key out altogether; it is not written as null or 0.
    EXPECT_FALSE(lines[1].contains("valueToSum"));
    EXPECT_EQ(lines[1]["parameters"]["fb_content_id"], "Stage 7");
    EXPECT_EQ(lines[1]["parameters"]["fb_success"], true);
    EXPECT_FLOAT_EQ(lines[2]["valueToSum"].get<float>(), 30.0f);
    EXPECT_EQ(lines[3]["kind"], "purchase");
    // The amount starts as a float, and the float nearest 1.99 is not the double nearest 1.99, so
    // both sides are compared as floats.
    EXPECT_FLOAT_EQ(lines[3]["amount"].get<float>(), 1.99f);
    EXPECT_EQ(lines[3]["currency"], "USD");
    EXPECT_EQ(lines[3]["parameters"]["ChargeShopDia"], "cash1001");
    for (const nlohmann::json& line : lines) {
        EXPECT_TRUE(line.contains("time"));
    }
}

TEST(LocalAnalytics, KeepsWhatEarlierRunsWrote) {
    const ScopedDataFolder folder;
    // Each temporary is gone at the end of its statement, so the two lines stand for two runs. A
    // second run that truncated the file would leave 1 line, not 2.
    LocalAnalytics{}.ActivateApp();
    LocalAnalytics{}.ActivateApp();
    EXPECT_EQ(ReadLines(folder.Path() / LocalAnalytics::kFileName).size(), 2u);
}

TEST(LocalAnalytics, TextThatIsNotUtf8IsReplacedNotThrownOn) {
    const ScopedDataFolder folder;
    LocalAnalytics analytics;
    // The bytes 0xff and 0xfe never occur in UTF-8, and nlohmann's dump throws on them unless told
    // otherwise. Only the first five characters are compared below, which leaves the form of the
    // replacement open.
    analytics.LogAppEvent("BuyItem", std::nullopt, {{"BuyItem", std::string("Item_\xff\xfe")}});
    const std::vector<nlohmann::json> lines = ReadLines(folder.Path() / LocalAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["BuyItem"].get<std::string>().substr(0, 5), "Item_");
}

TEST(LocalAnalytics, AFileThatCannotBeWrittenIsLoggedOnceAndTheGameGoesOn) {
    const ScopedDataFolder folder;
    // A folder where the file should be: every append fails.
    std::filesystem::create_directories(folder.Path() / "blocked");
    LocalAnalytics analytics(folder.Path() / "blocked");
    const LogCapture log;
    analytics.ActivateApp();
    analytics.LogAppEvent("StageClear", std::nullopt, {});
    // Two calls fail but one line is expected: the first failure is reported and later ones stay
    // quiet, so a full disk cannot flood the log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("dropped"));
}

TEST(Analytics, CurrentIsLocalUntilAFakeIsInstalled) {
    EXPECT_NE(dynamic_cast<LocalAnalytics*>(&Analytics::Current()), nullptr);
    auto fake = std::make_unique<FakeAnalytics>();
    // Taken before the move: the object stays where it is when the unique_ptr changes hands, so
    // the reference can still read the records afterwards.
    FakeAnalytics& recorder = *fake;
    Analytics::Install(std::move(fake));
    Analytics::Current().LogPurchase(2.5f, "EUR", {{"ChargeShopDia", std::string("cash1002")}});
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].kind, FakeAnalytics::Record::Kind::Purchase);
    EXPECT_EQ(recorder.Records()[0].currency, "EUR");
    // Null brings the local implementation back for the tests that follow. The recorder is not
    // touched from here on, since its owner has been replaced.
    Analytics::Install(nullptr);
    EXPECT_NE(dynamic_cast<LocalAnalytics*>(&Analytics::Current()), nullptr);
}

}  // namespace
}  // namespace platform
