/*
 * Renders a clip on a miss and shares the same buffer ever after; SoundMixer recognises copies of
 * a clip by that shared pointer.
 */
#include "platform/audio/SoundBank.h"

#include "platform/audio/SoundSynth.h"

namespace platform {

SoundMixer::Samples SoundBank::Get(std::string_view clipName, float seconds) {
    if (const auto found = sounds.find(clipName); found != sounds.end()) {
        return found->second;
    }
    auto samples = std::make_shared<const std::vector<float>>(SoundSynth::Render(clipName, seconds));
    return sounds.emplace(std::string(clipName), std::move(samples)).first->second;
}

}  // namespace platform
