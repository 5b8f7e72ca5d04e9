#pragma once

#include "platform/audio/SoundMixer.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The synthesised samples of every clip played so far, made once per name on first use.
class SoundBank {
public:
    // The clip's samples at its length; a later call with another length gets the first one's.
    SoundMixer::Samples Get(std::string_view clipName, float seconds);
    int                 Count() const { return static_cast<int>(sounds.size()); }

private:
    std::map<std::string, SoundMixer::Samples, std::less<>> sounds;
};

}  // namespace platform
