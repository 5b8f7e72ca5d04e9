/*
 * Clamps the progress, then shapes it with a sine, cosine or quadratic curve.
 */
#include "platform/ui/Ease.h"

#include "platform/math/Mathf.h"

namespace platform {

float Ease::Evaluate(EaseMethod method, float t) {
    const float x = Mathf::Clamp01(t);
    switch (method) {
    case EaseMethod::Linear: return x;
    case EaseMethod::EaseIn: return 1.0f - Mathf::Cos(x * Mathf::kPI * 0.5f);
    case EaseMethod::EaseOut: return Mathf::Sin(x * Mathf::kPI * 0.5f);
    case EaseMethod::EaseInOut: return (1.0f - Mathf::Cos(x * Mathf::kPI)) * 0.5f;
    // Halfway through, this has covered 0.75 of the way.
    case EaseMethod::EaseOutQuad: return 1.0f - (1.0f - x) * (1.0f - x);
    }
    // A value outside the enum ends up here and acts as linear.
    return x;
}

}  // namespace platform
