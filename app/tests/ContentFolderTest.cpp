/*
 * Points the process-wide resource root at a spoiled copy of the game's content and checks the
 * text ContentFolder::Problem() gives back. The fixture remembers the original root, builds the
 * copy in a temporary folder and restores the root afterwards, because other tests in the process
 * read through it. One test expects no problem from the untouched content; the other damages a
 * fresh copy five ways and looks for a matching phrase in the answer.
 */
#include "app/ContentFolder.h"

#include "app/GameScenes.h"
#include "platform/assets/Resources.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

// A content folder of the test's own, made from the shipped one with one thing taken out or
// broken.
class ContentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("GAME_TEST_TMP");
        // One folder per process: the test program's shards run side by side.
        root = fs::path(tmp != nullptr ? tmp : "/tmp") / ("content-folder-test-" + std::to_string(::getpid())) / "Resources";
        fs::remove_all(root.parent_path());
        fs::create_directories(root);
    }
    void TearDown() override {
        platform::Resources::SetRoot(shipped);
        fs::remove_all(root.parent_path());
    }
    void CopyShipped() const {
        fs::copy(shipped / "Table", root / "Table", fs::copy_options::recursive);
        fs::copy(shipped / "Scenes", root / "Scenes", fs::copy_options::recursive);
    }
    std::optional<std::string> ProblemOf(const fs::path& folder) const {
        platform::Resources::SetRoot(folder);
        return ContentFolder::Problem();
    }

    // Read while the fixture is constructed, before ProblemOf moves the root, so it still holds
    // the original folder when TearDown needs it.
    const fs::path shipped = platform::Resources::Root();
    fs::path root;
};

TEST_F(ContentFolderTest, TheShippedContentHasNoProblem) {
    EXPECT_EQ(ProblemOf(shipped), std::nullopt);
}

TEST_F(ContentFolderTest, AFolderWithoutTheGameIsNamedWithWhatIsMissing) {
    CopyShipped();
    const std::string firstScene = SceneTemplatePaths().front();
    struct Case {
        const char*     why;
        std::function<void()> spoil;
        const char*     said;
    };
    const Case cases[] = {
        {"no such folder", [&] { fs::remove_all(root); }, "is not a folder"},
        {"no tables", [&] { fs::remove_all(root / "Table"); }, "has no Table folder"},
        {"no texts", [&] { fs::remove_all(root / "Table" / "Localize"); }, "has no Table/Localize folder"},
        {"a scene missing", [&] { fs::remove(root / (firstScene + ".json")); }, "has no scene template"},
        {"a scene broken", [&] { std::ofstream(root / (firstScene + ".json")) << "{\"name\": "; }, "cannot be read"},
    };
    for (const Case& entry : cases) {
        // Damage from the case before must not leak into this one. The clearing also matters to
        // CopyShipped, since fs::copy without an overwrite option fails on files that already
        // exist.
        fs::remove_all(root);
        fs::create_directories(root);
        CopyShipped();
        entry.spoil();
        const std::optional<std::string> problem = ProblemOf(root);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(problem.has_value()) << entry.why;
        EXPECT_NE(problem->find(entry.said), std::string::npos) << entry.why << ": " << *problem;
    }
}

}  // namespace
}  // namespace game
