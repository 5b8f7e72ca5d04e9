/*
 * Checks which folder AppFolders picks from three environment variables and from an override set
 * in code, and that the folder is created on demand. The table test sets or unsets all three
 * variables for each case, so the environment of the machine running it has no influence.
 */
#include "platform/storage/AppFolders.h"

#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

// In the three optional fields std::nullopt unsets the variable, while "" sets it to an empty
// text; the cases expect an empty value to be passed over like a missing one.
struct FolderCase {
    const char*         why;
    std::optional<const char*> gameDataHome;
    std::optional<const char*> xdgDataHome;
    std::optional<const char*> home;
    const char*         expected;
};

class AppFoldersFromEnvironment : public ::testing::TestWithParam<FolderCase> {};

TEST_P(AppFoldersFromEnvironment, PicksTheFolder) {
    const FolderCase& c = GetParam();
    const ScopedEnvironmentVariable game(AppFolders::kDataHomeVariable, c.gameDataHome);
    const ScopedEnvironmentVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
    const ScopedEnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(AppFolders::DataFolder(), fs::path(c.expected)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, AppFoldersFromEnvironment, ::testing::Values(
    FolderCase{"own variable is the folder itself", "/tmp/g", "/x", "/h", "/tmp/g"},
    FolderCase{"XDG folder gets the game's folder name", std::nullopt, "/x/data", "/h", "/x/data/twin-stick-shooter"},
    FolderCase{"relative XDG folder is ignored", std::nullopt, "rel/data", "/h", "/h/.local/share/twin-stick-shooter"},
    FolderCase{"empty XDG folder is ignored", std::nullopt, "", "/h", "/h/.local/share/twin-stick-shooter"},
    FolderCase{"empty own variable is ignored", "", std::nullopt, "/h", "/h/.local/share/twin-stick-shooter"}));

TEST(AppFolders, OverrideWinsOverTheEnvironmentUntilRemoved) {
    const ScopedEnvironmentVariable game(AppFolders::kDataHomeVariable, "/tmp/from-env");
    // The override has no scope object, so the test must remove it itself or later tests would get
    // this folder. EXPECT, unlike ASSERT, goes on after a failure and so reaches the removal.
    AppFolders::SetDataFolderOverride(fs::path("/tmp/from-code"));
    EXPECT_EQ(AppFolders::DataFolder(), fs::path("/tmp/from-code"));
    AppFolders::SetDataFolderOverride(std::nullopt);
    EXPECT_EQ(AppFolders::DataFolder(), fs::path("/tmp/from-env"));
}

TEST(AppFolders, EnsureCreatesTheFolderOnDemand) {
    const ScopedDataFolder scoped;
    // ScopedDataFolder creates its own folder at once, so only a path below it can show that
    // EnsureDataFolder makes the missing levels.
    const fs::path nested = scoped.Path() / "deeper" / "game";
    const ScopedEnvironmentVariable game(AppFolders::kDataHomeVariable, nested.string());
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_EQ(AppFolders::EnsureDataFolder(), nested);
    EXPECT_TRUE(fs::is_directory(nested));
}

}  // namespace
}  // namespace platform
