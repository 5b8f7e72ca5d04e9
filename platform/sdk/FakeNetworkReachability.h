#pragma once

#include "platform/sdk/NetworkReachability.h"

namespace platform {

// For tests: reachable over the local network until the test says otherwise; counts questions.
class FakeNetworkReachability : public NetworkReachability {
public:
    Reachability        InternetReachability() const override;

    void                SetReachability(Reachability value) { reachability = value; }
    void                SetReachable(bool reachable);

    int                 Queries() const { return queries; }

private:
    Reachability        reachability = Reachability::ReachableViaLocalAreaNetwork;
    mutable int         queries = 0;
};

}  // namespace platform
