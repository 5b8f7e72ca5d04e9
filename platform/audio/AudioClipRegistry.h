#pragma once

#include "platform/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Clips by name. Filled from a manifest, {"clips": [{"name": "Player_Run", "length": 0.6}]},
// or by hand. With a placeholder length set, an unknown name yields a clip of that length
// (for runs without the sound assets) instead of none.
class AudioClipRegistry {
public:
    void                Add(std::shared_ptr<const AudioClip> clip);
    // Adds the manifest's clips and returns how many; broken entries are logged and skipped.
    int                 LoadManifest(std::string_view text);
    void                SetPlaceholderLength(float seconds) { placeholderLength = seconds; }
    // Null, logged once per name, when unknown and no placeholder length is set.
    std::shared_ptr<const AudioClip> Find(std::string_view name);
    int                 Count() const { return static_cast<int>(clips.size()); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::map<std::string, bool, std::less<>> reportedMissing;
    float               placeholderLength = 0.0f;
};

}  // namespace platform
