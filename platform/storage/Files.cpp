/*
 * Reads files whole into a string or byte vector, and replaces them in a fixed order: make the
 * folder, fill and sync a temporary file, rename it over the target, sync the folder. Text and
 * bytes share one reader and one writer; the public read and write methods only convert types.
 */
#include "platform/storage/Files.h"

#include "platform/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

template <typename Container>
std::optional<Container> ReadWhole(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Errorf("Files: cannot read {}", file.string());
        return std::nullopt;
    }
    // An empty file gives an empty container, so only none means missing or unreadable.
    Container contents{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        Log::Errorf("Files: read of {} failed", file.string());
        return std::nullopt;
    }
    return contents;
}

// One write may take fewer bytes than asked: of 10 it may take 4, and the next round goes on at
// offset 4 with 6 left. A signal (EINTR) costs only a retry from the same offset. On false, errno
// still tells the caller why.
bool WriteAll(int descriptor, std::span<const char> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(descriptor, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Without syncing the folder the rename itself may not survive a power cut.
void SyncFolder(const fs::path& folder) {
    // A bare file name has no parent path, so the current folder is synced instead. Failure is
    // ignored, as the new contents are already in place.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool WriteAtomically(const fs::path& file, std::span<const char> data) {
    if (!file.parent_path().empty() && !Files::EnsureFolder(file.parent_path())) {
        return false;
    }
    fs::path temporary = file;
    // Beside the target, because rename replaces a file in one step only within one file system.
    // In process 42, save.txt is first written as save.txt.tmp42, so two processes do not share a
    // temporary file.
    temporary += ".tmp" + std::to_string(::getpid());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Errorf("Files: cannot create {}: {}", temporary.string(), std::strerror(errno));
        return false;
    }
    // Synced before the rename; otherwise a power cut could leave the target's name on contents
    // that never reached the disk.
    const bool written = WriteAll(descriptor, data) && ::fsync(descriptor) == 0;
    // Kept at once, since close may set errno itself.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        Log::Errorf("Files: write of {} failed: {}", file.string(), std::strerror(writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Errorf("Files: cannot replace {}: {}", file.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace

std::optional<std::string> Files::ReadAllText(const fs::path& file) {
    return ReadWhole<std::string>(file);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& file) {
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

bool Files::WriteAllText(const fs::path& file, std::string_view text) {
    return WriteAtomically(file, std::span<const char>(text.data(), text.size()));
}

bool Files::WriteAllBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(file, std::span<const char>(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::EnsureFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return true;
    }
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        Log::Errorf("Files: cannot create folder {}: {}", folder.string(),
                    error ? error.message() : std::string("a file is in the way"));
        return false;
    }
    return true;
}

}  // namespace platform
