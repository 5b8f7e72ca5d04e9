/*
 * Holds the process's one Reachability, made on first use and replaceable at run time.
 */
#include "platform/net/Reachability.h"

#include "platform/net/LocalReachability.h"

namespace platform {
namespace {

std::unique_ptr<Reachability>& Slot() {
    static std::unique_ptr<Reachability> current;
    return current;
}

}  // namespace

Reachability& Reachability::Current() {
    std::unique_ptr<Reachability>& current = Slot();
    if (!current) {
        current = std::make_unique<LocalReachability>();
    }
    return *current;
}

// Destroys the previous implementation, so a reference taken earlier from Current() must not be
// kept.
void Reachability::Install(std::unique_ptr<Reachability> reachability) {
    Slot() = std::move(reachability);
}

}  // namespace platform
