/*
 * Gives the fuzz targets a silent log, scratch folders and a check that aborts. The folders made
 * by one process are kept in a shared list, which both numbers new folders and tells the exit
 * handler what to delete.
 */
#include "fuzz/FuzzSupport.h"

#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace game::fuzzing {
namespace {

std::vector<std::filesystem::path>& Scratch() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void RemoveScratch() {
    // With an error code remove_all reports a failure instead of throwing, so one stubborn folder
    // does not stop the rest.
    std::error_code ignored;
    for (const std::filesystem::path& folder : Scratch()) {
        std::filesystem::remove_all(folder, ignored);
    }
}

}  // namespace

void QuietLog() {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
}

std::filesystem::path ScratchFolder(std::string_view purpose) {
    // The call to Scratch builds the static list before the handler is registered. Exit runs in
    // reverse order, so the handler still finds the list alive.
    if (Scratch().empty()) {
        std::atexit(RemoveScratch);
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
        ("fuzz-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" + std::to_string(Scratch().size()));
    // A process id can be reused, so a folder of the same name may be left from an earlier run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Scratch().push_back(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    Require(stream.good(), "the scratch file can be written");
}

void Require(bool condition, std::string_view promise) {
    if (!condition) {
        // A string_view need not end in a NUL, hence the explicit length.
        std::fprintf(stderr, "fuzz: broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
        std::abort();
    }
}

}  // namespace game::fuzzing
