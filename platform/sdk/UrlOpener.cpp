#include "platform/sdk/UrlOpener.h"

#include "platform/sdk/LocalUrlOpener.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform {

using UrlOpenerSlot = ServiceSlot<UrlOpener, LocalUrlOpener>;

UrlOpener& UrlOpener::Current() {
    return UrlOpenerSlot::Current();
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    UrlOpenerSlot::Install(std::move(opener));
}

}  // namespace platform
