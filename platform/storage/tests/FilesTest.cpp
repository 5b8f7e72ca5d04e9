/*
 * Runs Files against a real folder, fresh for each test, and looks at the contents, the folder
 * listing and the log afterwards. The failure tests put a folder or a file in the way of a write
 * and check that what stood there is unchanged.
 */
#include "platform/storage/Files.h"

#include "platform/base/Log.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FilesTest : ::testing::Test {
    ScopedDataFolder folder;

    // Names come in the order the file system gives them, so the tests compare only listings of
    // one entry.
    std::vector<fs::path> Entries(const fs::path& where) const {
        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(where)) {
            entries.push_back(entry.path().filename());
        }
        return entries;
    }
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    const fs::path file = folder.Path() / "note.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "a longer first text\n"));
    // The second text is shorter on purpose: 5 characters written over 20 in place would leave the
    // old tail behind.
    ASSERT_TRUE(Files::WriteAllText(file, "short"));
    EXPECT_EQ(Files::ReadAllText(file), "short");
    EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"note.txt"});
}

TEST_F(FilesTest, WriteCreatesMissingParentFolders) {
    const fs::path file = folder.Path() / "a" / "b" / "c.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "x"));
    EXPECT_EQ(Files::ReadAllText(file), "x");
}

TEST_F(FilesTest, BytesRoundTripIncludingZeroesAndHighBytes) {
    // The zeroes would cut the data short if it passed through a C string, and '\n' and '\r' would
    // show any translation of line ends.
    const std::vector<std::uint8_t> bytes{0, 1, 0xFF, 0, 0x80, '\n', '\r'};
    const fs::path file = folder.Path() / "blob.bytes";
    ASSERT_TRUE(Files::WriteAllBytes(file, bytes));
    EXPECT_EQ(Files::ReadAllBytes(file), bytes);
    EXPECT_EQ(Files::ReadAllText(file)->size(), bytes.size());
}

TEST_F(FilesTest, MissingFileReadsAsNoneWithoutALogLine) {
    const LogCapture log;
    EXPECT_FALSE(Files::ReadAllText(folder.Path() / "absent.txt").has_value());
    EXPECT_FALSE(Files::ReadAllBytes(folder.Path() / "absent.bytes").has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilesTest, FailedReplaceKeepsWhatWasThereAndCleansUp) {
    // A folder where the file should go: the rename at the end cannot succeed.
    const fs::path target = folder.Path() / "taken";
    fs::create_directories(target / "inside");
    const LogCapture log;
    EXPECT_FALSE(Files::WriteAllText(target, "new"));
    EXPECT_TRUE(log.Contains("Files: cannot replace"));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    // A temporary file left beside the target would appear here as a second entry.
    EXPECT_EQ(Entries(folder.Path()), std::vector<fs::path>{"taken"});
}

TEST_F(FilesTest, FolderBlockedByAFileIsReported) {
    const fs::path blocker = folder.Path() / "blocker";
    ASSERT_TRUE(Files::WriteAllText(blocker, "x"));
    // Captured after the blocker is written, so the log holds only the two failing calls.
    const LogCapture log;
    EXPECT_FALSE(Files::EnsureFolder(blocker / "sub"));
    EXPECT_FALSE(Files::WriteAllText(blocker / "sub" / "file.txt", "y"));
    EXPECT_TRUE(log.Contains("cannot create folder"));
    EXPECT_EQ(Files::ReadAllText(blocker), "x");
}

}  // namespace
}  // namespace platform
