/*
 * Answers whether this machine has a network, from a configured word first and from the system's
 * interface list when there is no usable word. Nothing is cached, so each query looks at the
 * setting and, if need be, the interfaces again. The carrier answer can come only from the
 * setting.
 */
#include "platform/net/LocalReachability.h"

#include "platform/base/Log.h"
#include "platform/storage/Settings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

bool HasNonLoopbackInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // An entry's address may be null, so that test has to come before the family is read;
        // entries of other families are skipped.
        const bool addressed = entry->ifa_addr != nullptr &&
                               (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        found = up && !loopback && addressed;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

LocalReachability::LocalReachability() : LocalReachability(Settings::Current()) {}

// Keeps a reference, so the settings must outlive this object.
LocalReachability::LocalReachability(const Settings& source) : settings(source) {}

NetworkReachability LocalReachability::InternetReachability() const {
    if (const std::optional<std::string> word = settings.Get(kSetting)) {
        if (const std::optional<NetworkReachability> configured = Parse(*word)) {
            return *configured;
        }
        // A wrong word such as "wifi" is reported on each query and then treated as if unset.
        Log::Warningf("LocalReachability: {} = \"{}\" is not none, carrier or lan; asking the system", kSetting, *word);
    }
    return HasNonLoopbackInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                       : NetworkReachability::NotReachable;
}

std::optional<NetworkReachability> LocalReachability::Parse(std::string_view word) {
    std::string lower(word);
    // tolower needs a value in unsigned char's range, hence the parameter type.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "none") {
        return NetworkReachability::NotReachable;
    }
    if (lower == "carrier") {
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    if (lower == "lan") {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return std::nullopt;
}

}  // namespace platform
