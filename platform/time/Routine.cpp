/*
 * Runs coroutines that wait on time, frames, predicates or other routines. Awaiting something
 * records the kind of wait and its condition in the promise. Advance then finds the innermost
 * routine of a chain, asks IsReady whether its wait is over and resumes it. When a child ends, its
 * parent continues in the same call. Each parent owns the child it waits for, so destroying the
 * root frees the chain.
 */
#include "platform/time/Routine.h"

#include "platform/base/Log.h"
#include "platform/time/Time.h"

#include <exception>
#include <memory>

namespace platform {
namespace {

// Frame lengths are floats; without slack a 0.3 s wait at 10 fps would end one frame late.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

// Frees a child still waiting when its parent is destroyed; the child's own promise does the same
// for the next one down.
Routine::promise_type::~promise_type() {
    if (child) {
        child.destroy();
    }
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives the handlers the exception's type. Once this returns, the coroutine
        // counts as finished, so a waiting parent carries on as after a normal end.
        throw;
    } catch (const std::exception& error) {
        Log::Errorf("Routine stopped by an exception: {}", error.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

// Stamps the frame and tick that IsReady compares against, so that a wait cannot end at the moment
// it began.
void Routine::promise_type::MarkSuspended(RoutineWait kind) {
    wait = kind;
    suspendFrame = Time::FrameCount();
    suspendTick = Time::State().routineTick;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds request) {
    MarkSuspended(RoutineWait::GameTime);
    // An absolute time on the same clock that IsReady reads. Even a wait of 0 seconds lasts until
    // a later frame.
    until = Time::TimeAsDouble() + request.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime request) {
    MarkSuspended(RoutineWait::RealTime);
    until = Time::RealtimeAsDouble() + request.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    MarkSuspended(RoutineWait::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    MarkSuspended(RoutineWait::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitUntil& request) {
    MarkSuspended(RoutineWait::Until);
    // Takes ownership of the heap predicate and frees its emptied shell on return, so one wait
    // object can be awaited only once.
    const std::unique_ptr<std::function<bool()>> taken(request.Take());
    predicate = std::move(*taken);
    predicateWanted = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitWhile& request) {
    MarkSuspended(RoutineWait::Until);
    const std::unique_ptr<std::function<bool()>> taken(request.Take());
    predicate = std::move(*taken);
    // The same wait as WaitUntil, but over when the predicate turns false.
    predicateWanted = false;
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine awaited) {
    Handle started = awaited.Release();
    if (!started) {
        return ChildAwaiter{true};
    }
    // Advance follows this link to resume the parent when the child ends.
    started.promise().parent = this;
    // The child's first step runs before the parent has suspended. If it finishes there, the
    // parent goes on without suspending at all.
    if (RunFirstStep(started)) {
        started.destroy();
        return ChildAwaiter{true};
    }
    child = started;
    MarkSuspended(RoutineWait::Child);
    return ChildAwaiter{false};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The routine held so far is destroyed first, or its frame would leak.
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

bool Routine::IsReady(const promise_type& promise, RoutinePhase phase) {
    if (promise.wait == RoutineWait::EndOfFrame) {
        // Compares ticks, not frames, so a wait begun earlier in the same frame can end in it once
        // the tick has moved on.
        return phase == RoutinePhase::EndOfFrame && promise.suspendTick < Time::State().routineTick;
    }
    // Every other wait needs a later frame, whatever its condition says.
    if (phase != RoutinePhase::Update || promise.suspendFrame >= Time::FrameCount()) {
        return false;
    }
    switch (promise.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame: return true;
        case RoutineWait::GameTime: return Time::TimeAsDouble() + kTimeTolerance >= promise.until;
        case RoutineWait::RealTime: return Time::RealtimeAsDouble() + kTimeTolerance >= promise.until;
        // A missing predicate counts as fulfilled.
        case RoutineWait::Until: return !promise.predicate || promise.predicate() == promise.predicateWanted;
        case RoutineWait::EndOfFrame:
        case RoutineWait::Child: return false;
    }
    return false;
}

void Routine::Step(Handle handle) {
    promise_type& promise = handle.promise();
    // Cleared before resuming, because the resumed body may record its next wait; clearing
    // afterwards would erase it.
    promise.wait = RoutineWait::None;
    promise.predicate = nullptr;
    handle.resume();
}

bool Routine::RunFirstStep(Handle root) {
    // A new routine is suspended before its body, so this is what starts it.
    Step(root);
    return root.done();
}

bool Routine::Advance(Handle root, RoutinePhase phase) {
    Handle innermost = root;
    // Only the end of the chain waits on a real condition; the routines above it wait for their
    // child.
    while (innermost.promise().wait == RoutineWait::Child && innermost.promise().child) {
        innermost = innermost.promise().child;
    }
    if (!IsReady(innermost.promise(), phase)) {
        return false;
    }
    Step(innermost);
    // A finished child hands control straight back to the routine that waited for it.
    while (innermost.done() && innermost != root) {
        promise_type* parent = innermost.promise().parent;
        Handle parentHandle = Handle::from_promise(*parent);
        // Unlinked before the destroy, or the parent's destructor would destroy the same frame
        // again.
        parent->child = {};
        innermost.destroy();
        Step(parentHandle);
        innermost = parentHandle;
    }
    // A finished root is not destroyed here; that is left to the owner of the handle.
    return root.done();
}

}  // namespace platform
