#pragma once

namespace platform {

// A trigger read over its own travel. Pads disagree on where a trigger rests (a real pad at
// the bottom of its axis, SDL's virtual one half way up), and before a pad reports anything
// SDL only guesses. So the first value is taken for a guess; from the first value reported
// after it, the lowest value seen is the rest, which reads 0, and the top reads 1.
class TriggerRange {
public:
    // `raw`: as the driver reports it, 0..1.
    float               Read(float raw);

private:
    float               guess = 0.0f;
    float               rest = 0.0f;
    bool                guessTaken = false;
    bool                restKnown = false;
};

}  // namespace platform
