#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// Answers of a service kept until the main loop hands them out, in the order they came.
class DeferredCalls {
public:
    using Call = std::function<void()>;

    void                Push(Call call);
    // Runs the calls queued before this one; those queued by them wait for the next run, so a
    // handler that asks again is answered a frame later, as from a real service. Returns how
    // many ran.
    std::size_t         RunAll();
    void                Clear() { queued.clear(); }

    std::size_t         Size() const { return queued.size(); }
    bool                Empty() const { return queued.empty(); }

private:
    std::vector<Call>   queued;
    std::vector<Call>   running;   // reused so a frame's run does not allocate
};

}  // namespace platform
