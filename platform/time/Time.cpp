/*
 * Advances a frame clock and answers the static time queries from whichever TimeState is bound.
 * BeginFrame derives the clamped and scaled deltas and adds them to the totals. Between
 * BeginFixedStep and EndFixedStep, DeltaTime and GameTime answer from the fixed clock instead.
 * While no state is bound, reads and writes go to one shared fallback state.
 */
#include "platform/time/Time.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

TimeState* activeState = nullptr;

TimeState& Fallback() {
    static TimeState state;
    return state;
}

}  // namespace

void TimeState::BeginFrame(double realDelta, double realNow) {
    // Unscaled time is clamped too: with the default maximum, a 2 second stall adds 1/3 second to
    // unscaledTime, which then lags behind realtimeSinceStartup.
    const float clamped = std::min(static_cast<float>(realDelta), maximumDeltaTime);
    unscaledDeltaTime = clamped;
    deltaTime = clamped * timeScale;
    unscaledTime += clamped;
    time += deltaTime;
    realtimeSinceStartup = realNow;
    ++frameCount;
}

void TimeState::BeginFixedStep() {
    inFixedStep = true;
    // Advanced before the step's code runs, so with the defaults the first step reads 0.02, not 0.
    fixedTime += fixedDeltaTime;
}

void TimeState::EndFixedStep() {
    inFixedStep = false;
}

void Time::Bind(TimeState* state) {
    activeState = state;
}

TimeState& Time::State() {
    return activeState != nullptr ? *activeState : Fallback();
}

float Time::DeltaTime() {
    const TimeState& state = State();
    return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
}

float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
float Time::TimeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which pauses game time instead of running it backwards.
    State().timeScale = std::max(scale, 0.0f);
}

void Time::SetFixedDeltaTime(float seconds) {
    assert(seconds > 0.0f);
    State().fixedDeltaTime = seconds;
}

float Time::GameTime() {
    const TimeState& state = State();
    return static_cast<float>(state.inFixedStep ? state.fixedTime : state.time);
}

float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
std::int64_t Time::FrameCount() { return State().frameCount; }
double Time::TimeAsDouble() { return State().time; }
double Time::RealtimeAsDouble() { return State().realtimeSinceStartup; }

}  // namespace platform
