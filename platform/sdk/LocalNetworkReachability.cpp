/*
 * Maps one boolean setting to a reachability value; the object holds only a reference to its
 * settings, so they must outlive it, and the default constructor takes the process-wide ones.
 */
#include "platform/sdk/LocalNetworkReachability.h"

#include "platform/storage/Settings.h"

namespace platform {

LocalNetworkReachability::LocalNetworkReachability() : LocalNetworkReachability(Settings::Current()) {}

LocalNetworkReachability::LocalNetworkReachability(const Settings& source) : settings(source) {}

Reachability LocalNetworkReachability::InternetReachability() const {
    return settings.GetBool(kReachableSetting, true) ? Reachability::ReachableViaLocalAreaNetwork
                                                     : Reachability::NotReachable;
}

}  // namespace platform
