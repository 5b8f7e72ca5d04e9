#pragma once

#include "platform/audio/SoundRecipe.h"

namespace platform {

// The game's two themes, written out note by note as layers of a looping recipe: a driving
// minor loop for runs and a calm major one for the lobby. Every note fades in and out over a
// few milliseconds, and notes ringing past the loop's end carry on over its start, so the music
// never clicks, not even at the seam.
class MusicComposer {
public:
    static constexpr float kBeatSeconds = 0.6f;     // 100 beats a minute

    static SoundRecipe  IngameTheme();              // "BGM_Ingame", four bars
    static SoundRecipe  LobbyTheme();               // "BGM_Lobby", eight bars
};

}  // namespace platform
