#pragma once

#include "platform/sdk/UrlOpener.h"

#include <string>
#include <vector>

namespace platform {

// For tests: keeps the addresses it was given. It refuses what the local opener refuses, and
// opens the rest unless told to fail.
class FakeUrlOpener : public UrlOpener {
public:
    bool                Open(std::string_view address) override;
    // Keeps the file's address, or refuses what is no HTML file.
    bool                OpenFile(const std::filesystem::path& file) override;

    void                SetSucceeds(bool value) { succeeds = value; }

    const std::vector<std::string>& Opened() const { return opened; }
    int                 Refused() const { return refused; }

private:
    std::vector<std::string> opened;
    int                 refused = 0;
    bool                succeeds = true;
};

}  // namespace platform
