#include "platform/sdk/Process.h"

#include "platform/sdk/LocalProcess.h"

namespace platform {
namespace {

std::unique_ptr<Process>& Slot() {
    static std::unique_ptr<Process> current;
    return current;
}

}  // namespace

Process& Process::Current() {
    std::unique_ptr<Process>& current = Slot();
    if (!current) {
        current = std::make_unique<LocalProcess>();
    }
    return *current;
}

void Process::Install(std::unique_ptr<Process> process) {
    Slot() = std::move(process);
}

}  // namespace platform
