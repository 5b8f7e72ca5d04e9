/*
 * Synthesises short effects and one music loop as 16-bit stereo, working out each sample from a
 * formula. A clip name goes through Classify to pick a recipe and through Hash to make a seed; the
 * second Render then steps frame by frame, asks a Voice or MusicSample for a value between about
 * -1 and 1, fades it and writes it to both channels. A Voice carries phase, noise and filter state
 * from one call to the next, so one object serves one sound and its recipe must be called once per
 * frame, in order. The same name and length give the same samples each time.
 */
#include "platform/desktop/SoundSynth.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {
namespace {

// Phases here are counted in cycles, not radians; Sine converts with this factor.
constexpr float kTwoPi = 2.0f * Mathf::kPI;

// One row of the lookup: a kind and up to eight words. Slots left over are empty views, which
// Classify has to skip.
struct KindWords {
    SoundKind           kind;
    std::array<std::string_view, 8> words;
};

// The first kind with a word inside the lower-cased name wins, so the more particular come first.
constexpr std::array<KindWords, 7> kWords = {{
    {SoundKind::Music, {"bgm", "music", "theme", "loop"}},
    {SoundKind::LevelUp, {"levelup", "level_up", "lvup", "lvlup", "level"}},
    {SoundKind::WaveStart, {"wave", "round", "stage", "start", "warning", "boss"}},
    {SoundKind::Click, {"click", "button", "btn", "ui_", "_ui", "tap", "select", "popup"}},
    {SoundKind::Pickup, {"pick", "coin", "gold", "gem", "item", "get", "drop", "reward"}},
    {SoundKind::Hit, {"hit", "damage", "hurt", "explo", "die", "dead", "death", "bomb"}},
    {SoundKind::Shot, {"shot", "shoot", "fire", "gun", "rifle", "laser", "bullet", "squirt"}},
}};

// Mixes in one byte at a time, so both the letters and their order matter; unsigned overflow
// simply wraps. It reads the name as given, not lower-cased: "Shot" and "shot" share a recipe but
// get different seeds.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// A small deterministic noise source.
class Noise {
public:
    // Xorshift would stay at zero for ever if it began there, so the lowest bit is forced on.
    // Seeds 6 and 7 therefore give the same sequence.
    explicit            Noise(std::uint32_t seed) : state(seed | 1u) {}
    float               Next() {
                            state ^= state << 13;
                            state ^= state >> 17;
                            state ^= state << 5;
                            // Dividing by 2^31 brings the 32-bit state to 0..2, and the
                            // subtraction centres it on zero as -1..1.
                            return static_cast<float>(state) / 2147483648.0f - 1.0f;
                        }

private:
    std::uint32_t       state;
};

// The first half of each cycle is high and the second low: phase 3.25 gives 1, phase 3.75 gives
// -1.
float Square(float phase) { return std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f; }
float Sine(float phase) { return std::sin(kTwoPi * phase); }
// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and -12 gives 220.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// Each recipe gives the sample at time t (seconds) of a sound of the given length.
struct Voice {
    float               detune = 1.0f;          // from the seed, ±8 %
    Noise               noise;
    // Running position in cycles. Recipes add pitch / sample rate to it for each sample, which
    // keeps the wave unbroken while the pitch slides or jumps.
    float               phase = 0.0f;
    float               lowPass = 0.0f;

    float               Shot(float t) {
                            // With no detune the pitch drops from 1020 Hz towards 120, and the
                            // noise below dies faster than the tone.
                            const float pitch = 900.0f * detune * std::exp(-t * 30.0f) + 120.0f;
                            phase += pitch / SoundSynth::kSampleRate;
                            const float body = Square(phase) * 0.35f + noise.Next() * 0.65f * std::exp(-t * 40.0f);
                            return body * std::exp(-t * 22.0f);
                        }
    float               Hit(float t) {
                            const float pitch = 160.0f * detune * std::exp(-t * 12.0f) + 40.0f;
                            phase += pitch / SoundSynth::kSampleRate;
                            // A one-pole low-pass: each sample moves 15 % of the way to the new
                            // noise value, which dulls the hiss to a rumble.
                            lowPass += (noise.Next() - lowPass) * 0.15f;
                            return (Sine(phase) * 0.8f + lowPass * 0.9f) * std::exp(-t * 18.0f);
                        }
    float               Pickup(float t) {
                            // Two notes, doubled to sit an octave higher: about 1047 Hz for the
                            // first 0.06 s, then about 1568 Hz.
                            const float pitch = (t < 0.06f ? Note(3) : Note(10)) * detune * 2.0f;
                            phase += pitch / SoundSynth::kSampleRate;
                            // Time since the current note began, so the decay starts afresh with
                            // the second note.
                            const float local = t < 0.06f ? t : t - 0.06f;
                            return (Sine(phase) * 0.7f + Square(phase) * 0.1f) * std::exp(-local * 14.0f);
                        }
    float               LevelUp(float t) {
                            constexpr int kSteps[] = {3, 7, 10, 15};
                            // A new note every 0.11 s: t = 0.25 gives step 2. The cap holds the
                            // last note from 0.33 s to the end, where a slower decay lets it ring.
                            const int step = std::min(static_cast<int>(t / 0.11f), 3);
                            phase += Note(kSteps[step]) * detune / SoundSynth::kSampleRate;
                            const float local = t - static_cast<float>(step) * 0.11f;
                            const float decay = step == 3 ? std::exp(-local * 3.5f) : std::exp(-local * 8.0f);
                            return (Square(phase) * 0.25f + Sine(phase * 2.0f) * 0.35f) * decay;
                        }
    float               Click(float t) {
                            phase += 1800.0f * detune / SoundSynth::kSampleRate;
                            return Sine(phase) * std::exp(-t * 160.0f) * 0.8f;
                        }
    float               WaveStart(float t) {
                            // A rising horn chord with a slow swell.
                            const float sweep = 1.0f + 0.12f * std::min(t / 0.3f, 1.0f);
                            float sum = 0.0f;
                            for (const int semitone : {-12, -5, 0}) {
                                // Three square waves at 0.12 each peak at 0.36 together, well
                                // inside the range ToSample clamps to.
                                sum += Square(t * Note(semitone) * detune * sweep) * 0.12f;
                            }
                            const float attack = std::min(t / 0.08f, 1.0f);
                            return sum * attack * std::exp(-std::max(t - 0.4f, 0.0f) * 4.0f);
                        }
    float               Blip(float t) {
                            phase += 660.0f * detune / SoundSynth::kSampleRate;
                            return Sine(phase) * std::exp(-t * 25.0f) * 0.6f;
                        }
};

// A calm bass and pad under a four-chord turn. Each bar fades in and out over 50 ms, so the
// loop's end meets its start at silence and never clicks.
float MusicSample(float t) {
    constexpr float kBar = SoundSynth::kMusicLoopSeconds / 4.0f;
    constexpr int kRoots[] = {-12, -16, -19, -14};  // A, F, D, E below A4
    // The cap keeps the index inside kRoots should rounding put t right at the loop's end.
    const int bar = std::min(static_cast<int>(t / kBar), 3);
    const float local = t - static_cast<float>(bar) * kBar;
    const int root = kRoots[bar];
    // Time since the last of the bar's four beats, 0.6 s apart; the bass is struck anew on each.
    const float beat = std::fmod(local, kBar / 4.0f);
    const float bass = Sine(local * Note(root - 12)) * 0.35f * std::exp(-beat * 3.0f);
    float pad = 0.0f;
    for (const int semitone : {0, 3, 7}) {
        pad += Sine(local * Note(root + semitone)) * 0.07f;
    }
    // Ramps from 0 to 1 over the first 0.05 s of the bar and back over the last: local = 0.025
    // gives 0.5.
    const float edge = std::min({local / 0.05f, (kBar - local) / 0.05f, 1.0f});
    return (bass + pad) * edge;
}

// Clamping comes before the cast because converting a float outside the integer's range is
// undefined. Full scale is 32000, a little under the type's limit.
std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32000.0f);
}

}  // namespace

SoundKind SoundSynth::Classify(std::string_view clipName) {
    std::string lower(clipName);
    // The character goes to tolower as unsigned char, since a negative value, as a UTF-8 byte can
    // be, is undefined there.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const KindWords& entry : kWords) {
        for (const std::string_view word : entry.words) {
            // An empty word is found in every string, so without this test the spare slots of the
            // first row would turn each name into Music.
            if (!word.empty() && lower.find(word) != std::string::npos) {
                return entry.kind;
            }
        }
    }
    return SoundKind::Blip;
}

float SoundSynth::Length(SoundKind kind) {
    switch (kind) {
        case SoundKind::Shot: return 0.18f;
        case SoundKind::Hit: return 0.25f;
        case SoundKind::Pickup: return 0.3f;
        case SoundKind::LevelUp: return 1.1f;
        case SoundKind::Click: return 0.05f;
        case SoundKind::WaveStart: return 1.0f;
        case SoundKind::Music: return kMusicLoopSeconds;
        case SoundKind::Blip: return 0.15f;
    }
    return 0.15f;
}

std::vector<std::int16_t> SoundSynth::Render(std::string_view clipName, float maxSeconds) {
    return Render(Classify(clipName), Hash(clipName), maxSeconds);
}

std::vector<std::int16_t> SoundSynth::Render(SoundKind kind, std::uint32_t seed, float maxSeconds) {
    float seconds = Length(kind);
    // Music ignores the limit, because a shortened loop would no longer end on its last bar's
    // fade.
    if (kind != SoundKind::Music && maxSeconds > 0.0f) {
        seconds = std::min(seconds, maxSeconds);
    }
    const auto frames = static_cast<std::size_t>(seconds * kSampleRate);
    // Two values per frame, left then right: one second is 44100 frames and 88200 values.
    std::vector<std::int16_t> samples(frames * 2);
    // Maps the seed's last three digits to a detune of 0.92 to just under 1.08: 250 gives 1 - 0.25
    // * 0.16 = 0.96.
    Voice voice{1.0f + (static_cast<float>(seed % 1000) / 1000.0f - 0.5f) * 0.16f, Noise(seed)};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float t = static_cast<float>(frame) / kSampleRate;
        float value = 0.0f;
        switch (kind) {
            case SoundKind::Shot: value = voice.Shot(t); break;
            case SoundKind::Hit: value = voice.Hit(t); break;
            case SoundKind::Pickup: value = voice.Pickup(t); break;
            case SoundKind::LevelUp: value = voice.LevelUp(t); break;
            case SoundKind::Click: value = voice.Click(t); break;
            case SoundKind::WaveStart: value = voice.WaveStart(t); break;
            case SoundKind::Music: value = MusicSample(t); break;
            case SoundKind::Blip: value = voice.Blip(t); break;
        }
        // Milliseconds of fade in and out so neither edge clicks.
        const float edges = std::min({t / 0.002f, (seconds - t) / 0.004f, 1.0f});
        // Music skips this fade because MusicSample already brings each bar to silence at both
        // ends.
        const std::int16_t sample = ToSample(kind == SoundKind::Music ? value : value * edges);
        samples[frame * 2] = sample;
        samples[frame * 2 + 1] = sample;
    }
    return samples;
}

}  // namespace platform
