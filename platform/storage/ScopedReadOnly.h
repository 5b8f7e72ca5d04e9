#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// For tests: makes files and folders refuse writes for its lifetime, then gives them back. Root
// ignores permission bits, so there it sets the file system's immutable flag instead; Applied
// is false where neither works (a file system without the flag).
class ScopedReadOnly {
public:
    explicit            ScopedReadOnly(std::vector<std::filesystem::path> paths);
                        ScopedReadOnly(const ScopedReadOnly&) = delete;
    ScopedReadOnly&     operator=(const ScopedReadOnly&) = delete;
                        ~ScopedReadOnly();

    bool                Applied() const { return applied; }

private:
    struct Entry {
        std::filesystem::path  path;
        std::filesystem::perms perms = std::filesystem::perms::none;
    };

    std::vector<Entry>  entries;
    bool                immutable = false;
    bool                applied = true;
};

}  // namespace platform
