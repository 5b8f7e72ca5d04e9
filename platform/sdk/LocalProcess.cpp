/*
 * Wraps the system's process id and process exit; when a quit handler is given, Kill leaves the
 * ending to it and returns.
 */
#include "platform/sdk/LocalProcess.h"

#include "platform/base/Log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

int LocalProcess::GetId() const {
    return static_cast<int>(::getpid());
}

void LocalProcess::Kill() {
    Log::Info("LocalProcess: ending the process");
    if (onKill) {
        onKill();
        return;
    }
    std::fflush(nullptr);
    std::exit(EXIT_SUCCESS);
}

}  // namespace platform
