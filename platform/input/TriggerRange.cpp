/*
 * Rescales a trigger's raw value so that its rest reads 0 and its top reads 1.
 */
#include "platform/input/TriggerRange.h"

#include <algorithm>

namespace platform {

float TriggerRange::Read(float raw) {
    const float value = std::clamp(raw, 0.0f, 1.0f);
    if (!guessTaken) {
        guess = value;
        guessTaken = true;
        return 0.0f;
    }
    if (!restKnown) {
        if (value == guess) {
            return 0.0f;
        }
        rest = value;
        restKnown = true;
    }
    rest = std::min(rest, value);
    // With rest 0.5, raw 0.75 reads 0.25 / 0.5 = 0.5; a rest of 1 would divide by zero.
    return rest < 1.0f ? std::clamp((value - rest) / (1.0f - rest), 0.0f, 1.0f) : 0.0f;
}

}  // namespace platform
