#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// What a routine can wait for. Game code writes `co_await WaitForSeconds(0.5f);`.
struct WaitForSeconds { float seconds; };           // scaled game time: frozen at time scale 0
struct WaitForSecondsRealtime { float seconds; };   // real time
struct NextFrame {};                                 // resumes after the next frame's Update
struct EndOfFrame {};                                // resumes after this frame is drawn
// GCC 12 destroys the temporaries of a co_await operand twice, which is harmless only for trivially
// destructible ones. So the wait keeps its predicate on the heap and is itself trivial, and a
// predicate that captures only pointers and numbers may be written inline. One that captures
// something with a destructor (a string, a Ref) must be a named wait: `const WaitUntil w(...);
// co_await w;`. await_transform takes the predicate over; a wait that is never awaited leaks it.
class PredicateWait {
public:
    template <typename Predicate>
    explicit            PredicateWait(Predicate&& test) : predicate(new std::function<bool()>(std::forward<Predicate>(test))) {}
    std::function<bool()>* Take() const { return predicate; }

private:
    std::function<bool()>* predicate;
};
struct WaitUntil : PredicateWait { using PredicateWait::PredicateWait; };
struct WaitWhile : PredicateWait { using PredicateWait::PredicateWait; };
static_assert(std::is_trivially_destructible_v<WaitUntil> && std::is_trivially_destructible_v<WaitWhile>);

enum class RoutineWait { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, Child };
enum class RoutinePhase { Update, EndOfFrame };

// A resumable routine (a C++20 coroutine). Its first step runs inside the call that starts it;
// after that the scheduler resumes it once its wait is over. `co_await` of another Routine runs
// that one to its end first.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait     wait = RoutineWait::None;
        double          until = 0.0;
        std::int64_t    suspendFrame = 0;
        std::uint64_t   suspendTick = 0;
        std::function<bool()> predicate;
        bool            predicateWanted = true;
        Handle          child;               // owned: the routine this one waits for
        promise_type*   parent = nullptr;

                        ~promise_type();
        Routine         get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void            return_void() {}
        void            unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(NextFrame wait);
        std::suspend_always await_transform(EndOfFrame wait);
        std::suspend_always await_transform(const WaitUntil& wait);
        std::suspend_always await_transform(const WaitWhile& wait);

        struct ChildAwaiter {
            bool        ready;
            bool        await_ready() const noexcept { return ready; }
            void        await_suspend(std::coroutine_handle<>) const noexcept {}
            void        await_resume() const noexcept {}
        };
        ChildAwaiter    await_transform(Routine child);

    private:
        void            MarkSuspended(RoutineWait kind);
    };

                        Routine() = default;
                        Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine&            operator=(Routine&& other) noexcept;
                        Routine(const Routine&) = delete;
    Routine&            operator=(const Routine&) = delete;
                        ~Routine();

    bool                Valid() const { return static_cast<bool>(handle); }
    // Hands the coroutine to its new owner (the scheduler or an awaiting parent).
    Handle              Release() { return std::exchange(handle, {}); }

    // Resumes the innermost waiting routine of the chain whose wait is over. Returns true when
    // the whole chain has finished.
    static bool         Advance(Handle root, RoutinePhase phase);
    // Runs the first step of a fresh routine. Returns true when it already finished.
    static bool         RunFirstStep(Handle root);

private:
    explicit            Routine(Handle h) : handle(h) {}
    static bool         IsReady(const promise_type& promise, RoutinePhase phase);
    static void         Step(Handle handle);

    Handle              handle;
};

}  // namespace platform
