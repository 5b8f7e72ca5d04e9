#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The kinds of sound the game makes, each with a recipe of its own.
enum class SoundKind { Shot, Hit, Pickup, LevelUp, Click, WaveStart, Music, Blip };

// Makes the game's sounds from nothing, so it needs no sound files: the clip's name picks a
// recipe ("Fire_Rifle" a shot, "UI_Click" a click, "BGM_Ingame" the music bed) and seeds small
// differences, so two shot clips do not sound the same. Output is 16-bit stereo.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kMusicLoopSeconds = 9.6f;   // four bars at 100 beats a minute

    static SoundKind    Classify(std::string_view clipName);
    // Interleaved left/right samples. Effects last their recipe's length, cut to maxSeconds
    // when that is positive; the music bed is one seamless loop.
    static std::vector<std::int16_t> Render(std::string_view clipName, float maxSeconds = 0.0f);
    static std::vector<std::int16_t> Render(SoundKind kind, std::uint32_t seed, float maxSeconds = 0.0f);
    // Natural length of a recipe, seconds.
    static float        Length(SoundKind kind);
};

}  // namespace platform
