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

}  // namespace platform
