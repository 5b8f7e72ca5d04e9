#pragma once

#include "platform/audio/SoundRecipe.h"

#include <span>
#include <string_view>

namespace platform {

// Every clip the game ships has a recipe of its own here, so each sounds like what it names and
// a player can tell events apart by ear. A name without one (a placeholder for a missing asset)
// gets the recipe of its kind, guessed from words in the name.
class SoundRecipes {
public:
    // The clip's own recipe, or null.
    static const SoundRecipe* Find(std::string_view clipName);
    // The clip's own recipe, else the one of its kind ("shot", "hit", "explosion", "pickup",
    // "click", "growl", "loop", "music", or a plain blip).
    static const SoundRecipe& ForClip(std::string_view clipName);
    static std::span<const SoundRecipe> All();
};

}  // namespace platform
