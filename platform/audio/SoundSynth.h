#pragma once

#include "platform/audio/SoundRecipe.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Makes the game's sounds from nothing, so it needs no sound files: each clip's recipe (see
// SoundRecipes) rendered to the clip's length. The output is mono, at the recipe's loudness
// and never above -1 dBFS; a one-shot fades out over its last milliseconds so a cut tail never clicks, and a
// loop's end runs seamlessly into its start.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    // The clip's recipe, stretched to `seconds` (its designed length when not positive).
    static std::vector<float> Render(std::string_view clipName, float seconds);
    // Every pitch of the recipe times `pitch`.
    static std::vector<float> Render(const SoundRecipe& recipe, float seconds, std::uint32_t seed, float pitch);
    // The same name always gives the same noise.
    static std::uint32_t Seed(std::string_view clipName);
};

}  // namespace platform
