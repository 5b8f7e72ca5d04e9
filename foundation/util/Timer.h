#pragma once

namespace game {

// A stopwatch on game time or real time whose time-up test restarts it, so polling every frame
// reports one time-up per period.
class Timer {
public:
    explicit            Timer(bool isRealTime);
                        Timer(float length, bool isRealTime);

    float               length = 0.0f;
    bool                isRealTime = false;

    // The clock this timer reads: real time, or game time that stops with the time scale.
    double              systemTime() const;
    void                Start();
    // Seconds since Start, clamped to [0, length].
    float               time() const;
    // True once length has passed; restarts the timer when it answers true.
    bool                timeup();
    void                SetTimeUp();
    void                SetTimer(float newLength) { length = newLength; }

private:
    double              _time = 0.0;
};

}  // namespace game
