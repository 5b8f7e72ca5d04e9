#pragma once

#include <chrono>

namespace platform {

// Real time as the engine sees it. Injected so headless runs and tests step time by hand.
class Clock {
public:
    virtual             ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double      Now() const = 0;
};

// The wall clock of a desktop run.
class SteadyClock final : public Clock {
public:
                        SteadyClock() : origin(std::chrono::steady_clock::now()) {}
    double              Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
    }

private:
    std::chrono::steady_clock::time_point origin;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double              Now() const override { return now; }
    void                Advance(double seconds) { now += seconds > 0.0 ? seconds : 0.0; }

private:
    double              now = 0.0;
};

}  // namespace platform
