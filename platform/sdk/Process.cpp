/*
 * Connects the process interface to its ServiceSlot, through which both static methods go; Install
 * passes on ownership.
 */
#include "platform/sdk/Process.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalProcess.h"

namespace platform {

using ProcessSlot = ServiceSlot<Process, LocalProcess>;

Process& Process::Current() {
    return ProcessSlot::Current();
}

void Process::Install(std::unique_ptr<Process> process) {
    ProcessSlot::Install(std::move(process));
}

}  // namespace platform
