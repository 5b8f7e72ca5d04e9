#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace platform {

class AudioSource;

// Plays interface sounds: a one-shot effect on the scene's AudioListener object, or, without a
// listener, on a kept-across-loads object of its own.
class UISoundPlayer {
public:
    // False (and a log line) when there is no AudioSystem or the clip is unknown.
    static bool         Play(std::string_view clipName, float volumeScale = 1.0f);
    static bool         Play(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

private:
    static AudioSource* Source();
};

}  // namespace platform
