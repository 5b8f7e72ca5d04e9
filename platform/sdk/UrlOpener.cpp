#include "platform/sdk/UrlOpener.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalUrlOpener.h"

namespace platform {

using UrlOpenerSlot = ServiceSlot<UrlOpener, LocalUrlOpener>;

UrlOpener& UrlOpener::Current() {
    return UrlOpenerSlot::Current();
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    UrlOpenerSlot::Install(std::move(opener));
}

}  // namespace platform
