/*
 * Points the platform's resource root at a fresh folder for the object's lifetime and puts the old
 * root back afterwards; nested objects must therefore be destroyed in reverse order.
 */
#include "foundation/tests/TempResources.h"

#include "platform/assets/Resources.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace game::testing {

TempResources::TempResources() : previous(platform::Resources::Root()) {
    static std::atomic<int> counter{0};
    const char* base = std::getenv("GAME_TEST_TMP");
    const std::filesystem::path parent = base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    // Process id and counter keep parallel processes and successive objects apart: process 42 gets
    // resources-42-0, then resources-42-1.
    root = parent / ("resources-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may bear this name.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    platform::Resources::SetRoot(root);
}

TempResources::~TempResources() {
    platform::Resources::SetRoot(previous);
    // The overload with an error code does not throw, which matters in a destructor, where an
    // exception would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void TempResources::Write(std::string_view relativePath, std::string_view text) const {
    const std::filesystem::path file = root / std::filesystem::path(std::string(relativePath));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << text;
    // A fatal assertion returns from this function only, and it requires the function to return
    // void.
    ASSERT_TRUE(stream.good()) << file;
}

}  // namespace game::testing
