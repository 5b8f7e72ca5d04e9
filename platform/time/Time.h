#pragma once

#include <cstdint>

namespace platform {

// The frame clock's readings. The engine owns one and advances it; Time reads the active one.
struct TimeState {
    float               deltaTime = 0.0f;
    float               unscaledDeltaTime = 0.0f;
    float               fixedDeltaTime = 0.02f;
    float               maximumDeltaTime = 1.0f / 3.0f;
    float               timeScale = 1.0f;
    double              time = 0.0;
    double              unscaledTime = 0.0;
    double              fixedTime = 0.0;
    double              realtimeSinceStartup = 0.0;
    std::int64_t        frameCount = 0;
    bool                inFixedStep = false;
    std::uint64_t       routineTick = 0;      // serial of the routine pass now running or last run

    // Starts a frame whose real length was realDelta seconds.
    void                BeginFrame(double realDelta, double realNow);
    // Called before each fixed step; inside it deltaTime and time read as the fixed step's.
    void                BeginFixedStep();
    void                EndFixedStep();
};

// Read-only view of the active engine's clock, as game code expects it.
class Time {
public:
    static float        DeltaTime();
    static float        UnscaledDeltaTime();
    static float        FixedDeltaTime();
    static float        TimeScale();
    static void         SetTimeScale(float scale);
    static void         SetFixedDeltaTime(float seconds);
    static float        GameTime();
    static float        UnscaledTime();
    static float        RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static double       TimeAsDouble();
    static double       RealtimeAsDouble();

    // The engine makes its state the active one; nothing else should.
    static void         Bind(TimeState* state);
    static TimeState&   State();
};

}  // namespace platform
