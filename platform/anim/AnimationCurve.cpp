/*
 * Sorts keyframes once, then evaluates by binary search and linear interpolation.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> sortedKeys) : keys(std::move(sortedKeys)) {
    // A stable sort keeps keys with equal times in their given order, so a pair of them forms a
    // step.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Time lies strictly between the first and last key here, so both neighbours exist.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

}  // namespace platform
