#pragma once

namespace game {

// Game time stopped on behalf of several holders at once (the pause panel, the not-enough-goods
// box): the first hold saves the time scale and stops time, the last release puts it back, so one
// holder closing never restarts time another still holds.
class PauseRequests {
public:
    void                Hold();
    // Ignored (logged) when nothing is held.
    void                Release();
    bool                IsHeld() const { return count > 0; }
    int                 Count() const { return count; }
    // The time scale the first hold saved.
    float               SavedTimeScale() const { return savedTimeScale; }

private:
    int                 count = 0;
    float               savedTimeScale = 1.0f;
};

}  // namespace game
