#pragma once

#include "platform/time/Routine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Names one started routine so it can be stopped; 0 names none.
struct RoutineId {
    std::uint64_t       value = 0;
    explicit            operator bool() const { return value != 0; }
    bool                operator==(const RoutineId&) const = default;
};

// Owns every running routine and resumes them at the frame's two routine phases. Owners are
// opaque keys (the component that started them) so stopping follows the owner's life.
class RoutineScheduler {
public:
                        RoutineScheduler() = default;
                        RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler&   operator=(const RoutineScheduler&) = delete;
                        ~RoutineScheduler();

    // Runs the routine's first step now; returns an empty id when it already finished.
    RoutineId           Start(const void* owner, Routine routine);
    void                Stop(RoutineId id);
    void                StopAll(const void* owner);
    void                StopEverything();
    void                Tick(RoutinePhase phase);

    bool                IsRunning(RoutineId id) const;
    std::size_t         Count() const;
    std::size_t         CountOwnedBy(const void* owner) const;

private:
    struct Entry {
        RoutineId       id;
        const void*     owner = nullptr;
        Routine::Handle handle;
        bool            running = false;
        bool            stopped = false;
    };

    // Returns whether the routine is still running afterwards.
    bool                Resume(std::size_t index, bool firstStep, RoutinePhase phase);
    void                Release(Entry& entry);
    void                Compact();

    std::vector<Entry>  entries;
    std::uint64_t       nextId = 1;
    int                 depth = 0;          // > 0 while resuming: removals wait for Compact
};

}  // namespace platform
