#pragma once

#include <memory>

namespace platform {

// How the device reaches the internet, in the three grades a phone tells apart.
enum class Reachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Whether the game can reach the internet right now. The ad manager and the screens that need
// the network ask before each request; tests install a FakeNetworkReachability.
class NetworkReachability {
public:
    virtual             ~NetworkReachability() = default;

    virtual Reachability InternetReachability() const = 0;
    bool                IsReachable() const { return InternetReachability() != Reachability::NotReachable; }

    // The installed implementation; a LocalNetworkReachability until another is installed.
    static NetworkReachability& Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<NetworkReachability> reachability);
};

}  // namespace platform
