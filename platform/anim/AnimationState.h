#pragma once

#include "platform/anim/AnimationClip.h"

#include <memory>
#include <string>

namespace platform {

// One clip's playback inside an Animation: its time, speed and blend weight.
struct AnimationState {
    std::shared_ptr<const AnimationClip> clip;
    std::string         name;
    float               time = 0.0f;            // seconds since the start, not wrapped
    float               speed = 1.0f;
    float               weight = 0.0f;
    WrapMode            wrapMode = WrapMode::Default;
    bool                enabled = false;        // playing
    float               fadeTarget = 0.0f;      // weight a cross-fade moves toward
    float               fadeRate = 0.0f;        // weight per second; 0 when not fading

    float               Length() const { return clip->Length(); }
    float               NormalizedTime() const { return clip->Length() > 0.0f ? time / clip->Length() : 0.0f; }
};

}  // namespace platform
