/*
 * Answers with the reachability last set by the test and counts each question, even through a
 * const reference.
 */
#include "platform/sdk/FakeNetworkReachability.h"

namespace platform {

Reachability FakeNetworkReachability::InternetReachability() const {
    ++queries;
    return reachability;
}

void FakeNetworkReachability::SetReachable(bool reachable) {
    reachability = reachable ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

}  // namespace platform
