#pragma once

namespace platform {

// How the device reaches the internet, as a phone reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

}  // namespace platform
