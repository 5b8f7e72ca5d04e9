/*
 * Connects the reachability interface to its ServiceSlot: both static methods forward to the same
 * slot type, and Install hands over ownership of the implementation.
 */
#include "platform/sdk/NetworkReachability.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalNetworkReachability.h"

namespace platform {

using NetworkReachabilitySlot = ServiceSlot<NetworkReachability, LocalNetworkReachability>;

NetworkReachability& NetworkReachability::Current() {
    return NetworkReachabilitySlot::Current();
}

void NetworkReachability::Install(std::unique_ptr<NetworkReachability> reachability) {
    NetworkReachabilitySlot::Install(std::move(reachability));
}

}  // namespace platform
