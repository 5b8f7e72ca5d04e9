#pragma once

#include "platform/net/Reachability.h"

namespace platform {

// For tests: answers what the test set (a local-area network at first), and counts the questions.
class FakeReachability : public Reachability {
public:
    NetworkReachability InternetReachability() const override {
                            ++queries;
                            return reachability;
                        }
    void                Set(NetworkReachability value) { reachability = value; }
    int                 Queries() const { return queries; }

private:
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    mutable int         queries = 0;
};

}  // namespace platform
