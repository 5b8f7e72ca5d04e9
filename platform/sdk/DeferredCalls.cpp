#include "platform/sdk/DeferredCalls.h"

namespace platform {

void DeferredCalls::Push(Call call) {
    if (call) {
        queued.push_back(std::move(call));
    }
}

std::size_t DeferredCalls::RunAll() {
    if (!running.empty()) {
        return 0;  // asked again from inside a call: the outer run is still handing out
    }
    running.swap(queued);
    const std::size_t count = running.size();
    for (const Call& call : running) {
        call();
    }
    running.clear();
    return count;
}

}  // namespace platform
