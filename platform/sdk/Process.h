#pragma once

#include <memory>

namespace platform {

// The running process, as the phone bridge offered it: its id, and ending it (a refused privacy
// consent ends the app). Tests install a FakeProcess so nothing really ends.
class Process {
public:
    virtual             ~Process() = default;
    virtual int         GetId() const = 0;
    // Ends this process. Callers return right after: on a phone nothing after it runs.
    virtual void        Kill() = 0;

    // The installed implementation; a LocalProcess until another is installed.
    static Process&     Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<Process> process);
};

}  // namespace platform
