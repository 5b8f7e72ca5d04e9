#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace game {

// A sound asset is a small JSON descriptor under Resources/Sound naming the clip and its
// length in seconds, the same entry the audio layer's manifest holds:
//   { "name": "Ui_shop_buy", "length": 0.4 }
class SoundDescriptor {
public:
    // The clip, or none (logged) for text that is not such an object. The file name stands in
    // for a missing "name".
    static std::shared_ptr<const platform::AudioClip> Parse(std::string_view text, std::string_view fileName);
};

}  // namespace game
