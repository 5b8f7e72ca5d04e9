#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace game::fuzzing {

// Drops every log line: the fuzzer feeds bad input on purpose, and a line per refusal would
// drown its report and slow it down.
void                    QuietLog();

// A fresh empty folder of this process under the temporary folder, removed at exit.
std::filesystem::path   ScratchFolder(std::string_view purpose);

// Replaces the file's content, creating its folders.
void                    WriteFile(const std::filesystem::path& file, std::string_view text);

// A promise of the code under test that the input broke: printed, then abort(), which libFuzzer
// reports as a crash and saves the input for.
void                    Require(bool condition, std::string_view promise);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace game::fuzzing
