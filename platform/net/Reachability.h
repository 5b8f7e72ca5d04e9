#pragma once

#include "platform/net/NetworkReachability.h"

#include <memory>

namespace platform {

// The network-reachability query. Like the phone's, it tells whether a network is there, not
// whether a given server answers: a request can still fail, and callers handle that too.
class Reachability {
public:
    virtual             ~Reachability() = default;
    virtual NetworkReachability InternetReachability() const = 0;
    bool                IsReachable() const { return InternetReachability() != NetworkReachability::NotReachable; }

    // The installed implementation; a LocalReachability until another is installed.
    static Reachability& Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<Reachability> reachability);
};

}  // namespace platform
