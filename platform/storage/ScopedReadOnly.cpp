/*
 * Takes write access away from a list of paths and undoes it on destruction, by the immutable flag
 * for root and by permission bits for other users. The constructor records each path it could
 * examine with its former permissions, and the destructor walks that list.
 */
#include "platform/storage/ScopedReadOnly.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <system_error>

namespace platform {
namespace {

bool SetImmutable(const std::filesystem::path& path, bool on) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The flags are read first and only one bit is changed, so the file's other flags stay as
        // they were.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return done;
}

}  // namespace

ScopedReadOnly::ScopedReadOnly(std::vector<std::filesystem::path> paths) : immutable(::geteuid() == 0) {
    namespace fs = std::filesystem;
    for (fs::path& path : paths) {
        std::error_code error;
        const fs::perms perms = fs::status(path, error).permissions();
        if (error) {
            applied = false;
            continue;
        }
        if (immutable) {
            // The call stands left of && so that it still runs after an earlier path has failed.
            applied = SetImmutable(path, true) && applied;
        } else {
            fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, error);
            applied = !error && applied;
        }
        // Recorded even when the change failed, so a partial change is undone too.
        entries.push_back(Entry{std::move(path), perms});
    }
}

ScopedReadOnly::~ScopedReadOnly() {
    for (const Entry& entry : entries) {
        if (immutable) {
            SetImmutable(entry.path, false);
        } else {
            std::error_code ignored;
            std::filesystem::permissions(entry.path, entry.perms, ignored);
        }
    }
}

}  // namespace platform
