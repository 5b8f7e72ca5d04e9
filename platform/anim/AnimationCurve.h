#pragma once

#include <vector>

namespace platform {

// Float keyframes joined by straight lines; held flat before the first and after the last key.
class AnimationCurve {
public:
    struct Keyframe {
        float           time = 0.0f;
        float           value = 0.0f;
    };

                        AnimationCurve() = default;
    // Keys are sorted by time.
    explicit            AnimationCurve(std::vector<Keyframe> keys);

    float               Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool                Empty() const { return keys.empty(); }
    // Time of the last key, 0 when empty.
    float               Duration() const { return keys.empty() ? 0.0f : keys.back().time; }

private:
    std::vector<Keyframe> keys;
};

}  // namespace platform
