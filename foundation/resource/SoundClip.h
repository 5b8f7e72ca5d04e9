#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A sound asset as the registry hands it out: a small JSON descriptor under Resources/Sound,
//   { "name": "Ui_shop_buy", "length": 0.4 }
// naming the clip and its length in seconds. The audio layer plays clips by name.
struct SoundClip {
    std::string         name;
    float               length = 0.0f;

    // The descriptor's clip; the file name stands in for a missing "name". None for text that
    // is not a JSON object or a length that is not a number of seconds of 0 or more.
    static std::optional<SoundClip> Parse(std::string_view text, std::string_view fileName);
};

using SoundClipRef = std::shared_ptr<const SoundClip>;

}  // namespace game
