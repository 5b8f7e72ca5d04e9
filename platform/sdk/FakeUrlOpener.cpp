#include "platform/sdk/FakeUrlOpener.h"

#include "platform/sdk/OpenableAddress.h"

namespace platform {

bool FakeUrlOpener::Open(std::string_view address) {
    if (!OpenableAddress::IsAllowed(address)) {
        ++refused;
        return false;
    }
    opened.emplace_back(address);
    return succeeds;
}

bool FakeUrlOpener::OpenFile(const std::filesystem::path& file) {
    std::string address = FileAddress(file);
    if (address.empty()) {
        ++refused;
        return false;
    }
    opened.push_back(std::move(address));
    return succeeds;
}

}  // namespace platform
