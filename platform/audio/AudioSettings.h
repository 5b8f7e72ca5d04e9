#pragma once

namespace platform {

// The global effect and music volumes of the current engine's AudioSystem. Every source of that
// category follows them, including sources made after the change. Without an AudioSystem a
// set is logged and dropped and a get reads 1.
class AudioSettings {
public:
    static float        EffectsVolume();
    static void         SetEffectsVolume(float value);
    static float        MusicVolume();
    static void         SetMusicVolume(float value);
};

}  // namespace platform
