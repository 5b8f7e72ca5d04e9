/*
 * Builds clips, turning a length that is NaN, infinite, zero or negative into 0, so Length() is
 * finite and never negative.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string clipName, float clipLength)
    : name(std::move(clipName)), length(std::isfinite(clipLength) && clipLength > 0.0f ? clipLength : 0.0f) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<const AudioClip>(std::move(name), length);
}

}  // namespace platform
