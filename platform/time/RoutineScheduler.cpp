/*
 * Keeps the handles of started routines in one vector and resumes them until they finish or are
 * stopped. Start and Tick both go through Resume, which raises depth and marks the entry as
 * running while the routine's own code executes. That code may call back into Start or the Stop
 * methods, so during a resume entries are appended, flagged or emptied but not erased. Compact
 * erases the emptied ones once depth is back to zero, which keeps indices valid across a resume,
 * though not references.
 */
#include "platform/time/RoutineScheduler.h"

#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineId RoutineScheduler::Start(const void* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    const RoutineId id{nextId++};
    entries.push_back(Entry{id, owner, handle});
    const std::size_t index = entries.size() - 1;
    return Resume(index, true, RoutinePhase::Update) ? id : RoutineId{};
}

bool RoutineScheduler::Resume(std::size_t index, bool firstStep, RoutinePhase phase) {
    entries[index].running = true;
    ++depth;
    // Copied out because a nested Start can reallocate the vector while the routine runs.
    const Routine::Handle handle = entries[index].handle;
    const bool finished = firstStep ? Routine::RunFirstStep(handle) : Routine::Advance(handle, phase);
    --depth;
    // The vector may have grown while the routine ran: look the entry up again by index.
    Entry& entry = entries[index];
    entry.running = false;
    // A routine that was stopped during its own step is released here even if it had more steps to
    // run.
    const bool alive = !finished && !entry.stopped;
    if (!alive) {
        Release(entry);
    }
    Compact();
    return alive;
}

void RoutineScheduler::Release(Entry& entry) {
    if (entry.handle) {
        entry.handle.destroy();
        // The empty handle marks the entry for Compact and keeps a second stop from destroying the
        // frame twice.
        entry.handle = {};
    }
    entry.stopped = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& entry : entries) {
        if (entry.id == id && entry.handle) {
            if (entry.running) {
                entry.stopped = true;  // released once it yields
            } else {
                Release(entry);
            }
        }
    }
    Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (Entry& entry : entries) {
        if (entry.owner == owner && entry.handle) {
            if (entry.running) {
                entry.stopped = true;
            } else {
                Release(entry);
            }
        }
    }
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (Entry& entry : entries) {
        if (entry.running) {
            entry.stopped = true;
        } else {
            Release(entry);
        }
    }
    Compact();
}

void RoutineScheduler::Tick(RoutinePhase phase) {
    ++Time::State().routineTick;
    // Routines started during this pass have already run their first step, so they wait for the
    // next Tick: with 3 entries at the start, one appended at index 3 is not visited.
    const std::size_t count = entries.size();
    // Held above zero for the whole pass. Otherwise the Compact inside Resume could erase entry 0,
    // move entry 1 into its place and make the loop skip it.
    ++depth;
    for (std::size_t index = 0; index < count && index < entries.size(); ++index) {
        // The running check matters when a routine calls Tick itself: it must not be resumed
        // inside its own step.
        if (entries[index].handle && !entries[index].stopped && !entries[index].running) {
            Resume(index, false, phase);
        }
    }
    --depth;
    Compact();
}

void RoutineScheduler::Compact() {
    if (depth > 0) {
        return;
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.handle; });
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    // A routine stopped during its own step still has a handle until it yields, but already counts
    // as not running.
    return std::any_of(entries.begin(), entries.end(),
                       [id](const Entry& entry) { return entry.id == id && entry.handle && !entry.stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const Entry& entry) { return entry.handle && !entry.stopped; }));
}

std::size_t RoutineScheduler::CountOwnedBy(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [owner](const Entry& entry) {
        return entry.owner == owner && entry.handle && !entry.stopped;
    }));
}

}  // namespace platform
