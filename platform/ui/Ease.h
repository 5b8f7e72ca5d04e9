#pragma once

namespace platform {

// Ease curves for tweens, each mapping 0..1 onto 0..1.
enum class EaseMethod { Linear, EaseIn, EaseOut, EaseInOut, EaseOutQuad };

class Ease {
public:
    static float        Evaluate(EaseMethod method, float t);
};

}  // namespace platform
