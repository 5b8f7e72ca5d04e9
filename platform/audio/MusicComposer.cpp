/*
 * Builds each theme as one SoundRecipe by walking its bars and adding a layer per note or drum
 * hit. Chord tables give the harmony, instrument constants give the timbre, and Score turns beats
 * and MIDI notes into seconds and hertz. Layers keep the order they are added in, not the order of
 * time. Both themes share the instruments, and the lobby softens some of them through local
 * copies.
 */
#include "platform/audio/MusicComposer.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

using W = SynthWave;
using F = SynthFilter::Kind;

// Equal temperament around A4: note 69 gives 440 Hz, and 12 notes up or down doubles or halves it,
// so 57 gives 220 Hz.
float Pitch(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

// Notes by beat into a recipe's layers.
class Score {
public:
                        Score(SoundRecipe& recipe) : recipe(recipe) {}

    // An instrument's layer placed at a beat, lasting some beats, at a pitch.
    void                Add(SynthLayer layer, float beat, float beats, int midiNote) {
                            // Beats count from the start of the loop, not of the bar: beat 2.5
                            // starts at 1.5 s.
                            layer.start = beat * MusicComposer::kBeatSeconds;
                            // The length in beats applies only to a layer that has none of its
                            // own; passing 0 leaves the layer as it is. 0.45 beats become 0.27 s.
                            if (layer.length == 0.0f && beats > 0.0f) {
                                layer.length = beats * MusicComposer::kBeatSeconds;
                            }
                            // Note 0 means unpitched: the drums keep the frequencies written in
                            // their constants.
                            if (midiNote > 0) {
                                // Taken before freq is overwritten, so a glide keeps its interval
                                // at the new pitch: 130 to 45 Hz moved to 440 Hz would end near
                                // 152 Hz. A layer with a freqEnd must therefore have a freq above
                                // zero.
                                const float ratio = layer.freqEnd > 0.0f ? layer.freqEnd / layer.freq : 0.0f;
                                layer.freq = Pitch(midiNote);
                                layer.freqEnd = layer.freq * ratio;
                            }
                            recipe.layers.push_back(layer);
                        }

private:
    // A reference, so the recipe must outlive the score; the themes declare the recipe first.
    SoundRecipe&        recipe;
};

// The instruments, as layers waiting for their time and pitch. Attacks of 2 ms and more keep
// every onset smooth.
constexpr SynthLayer kKick{.wave = W::Sine, .attack = 0.002f, .decay = 0.3f, .freq = 130.0f, .freqEnd = 45.0f,
                           .glide = 0.06f, .gain = 0.9f};
constexpr SynthLayer kSoftKick{.wave = W::Sine, .attack = 0.004f, .decay = 0.35f, .freq = 110.0f, .freqEnd = 45.0f,
                               .glide = 0.07f, .gain = 0.5f};
constexpr SynthLayer kSnareNoise{.wave = W::Noise, .attack = 0.002f, .decay = 0.15f, .filter = F::LowPass,
                                 .cutoff = 4500.0f, .gain = 0.35f};
constexpr SynthLayer kSnareTone{.wave = W::Triangle, .attack = 0.002f, .decay = 0.08f, .freq = 185.0f, .gain = 0.3f};
constexpr SynthLayer kShaker{.wave = W::Noise, .attack = 0.003f, .decay = 0.05f, .filter = F::BandPass,
                             .cutoff = 6000.0f, .resonance = 0.7f, .gain = 0.12f};
constexpr SynthLayer kBass{.wave = W::Triangle, .attack = 0.004f, .decay = 0.35f, .release = 0.03f,
                           .filter = F::LowPass, .cutoff = 900.0f, .gain = 0.5f};
constexpr SynthLayer kSlowBass{.wave = W::Triangle, .attack = 0.01f, .decay = 1.2f, .release = 0.1f,
                               .filter = F::LowPass, .cutoff = 600.0f, .gain = 0.45f};
constexpr SynthLayer kPad{.wave = W::Triangle, .attack = 0.25f, .release = 0.3f, .filter = F::LowPass, .cutoff = 1800.0f,
                          .vibrato = 0.05f, .vibratoRate = 4.0f, .gain = 0.12f};
constexpr SynthLayer kArp{.wave = W::Sine, .attack = 0.003f, .decay = 0.25f, .release = 0.02f, .gain = 0.12f};
constexpr SynthLayer kBell{.wave = W::Sine, .attack = 0.005f, .decay = 0.9f, .release = 0.05f, .gain = 0.3f};
constexpr SynthLayer kBellOvertone{.wave = W::Sine, .attack = 0.005f, .decay = 0.5f, .release = 0.05f, .gain = 0.08f};

struct Chord {
    int                 bass;                   // MIDI note of the root, low
    std::array<int, 3>  tones;                  // the triad, middle register
};

}  // namespace

SoundRecipe MusicComposer::IngameTheme() {
    constexpr std::array<Chord, 4> kBars{{
        {33, {57, 60, 64}},                     // A minor
        {29, {53, 57, 60}},                     // F
        {26, {50, 53, 57}},                     // D minor
        {28, {52, 56, 59}},                     // E
    }};
    // Semitones above the chord's bass note, one per eighth: over A minor's 33 the bar plays 33,
    // 33, 45, 33, 33, 45, 40, 45.
    constexpr std::array<int, 8> kBassLine{0, 0, 12, 0, 0, 12, 7, 12};
    // Indices into Chord::tones, so each must stay in 0..2.
    constexpr std::array<int, 8> kArpTones{0, 1, 2, 1, 0, 1, 2, 1};
    // Four bars of four beats come to 9.6 s. The bar count is written out here, so it has to
    // change together with kBars.
    SoundRecipe recipe{"BGM_Ingame", 4.0f * 4.0f * kBeatSeconds, -17.0f, true, {}};
    Score score(recipe);
    for (std::size_t bar = 0; bar < kBars.size(); ++bar) {
        const Chord& chord = kBars[bar];
        const float downbeat = static_cast<float>(bar) * 4.0f;
        for (const float beat : {0.0f, 2.0f, 2.5f}) {
            score.Add(kKick, downbeat + beat, 0.0f, 0);
        }
        // The backbeat: beats count from 0, so these are the second and fourth of the bar. Each
        // snare hit is two layers, noise and tone, at the same time.
        for (const float beat : {1.0f, 3.0f}) {
            score.Add(kSnareNoise, downbeat + beat, 0.0f, 0);
            score.Add(kSnareTone, downbeat + beat, 0.0f, 0);
        }
        for (std::size_t eighth = 0; eighth < 8; ++eighth) {
            const float beat = downbeat + static_cast<float>(eighth) * 0.5f;
            // Odd eighths fall between the beats, at 0.5, 1.5, 2.5 and 3.5.
            if (eighth % 2 == 1) {
                score.Add(kShaker, beat, 0.0f, 0);
            }
            score.Add(kBass, beat, 0.45f, chord.bass + kBassLine[eighth]);
            // An octave above the pad's tones, which keeps the two apart: A minor runs 69, 72, 76,
            // 72.
            score.Add(kArp, beat, 0.45f, chord.tones[static_cast<std::size_t>(kArpTones[eighth])] + 12);
        }
        for (const int tone : chord.tones) {
            // 3.8 of the bar's 4 beats, so the held chord lets go just before the next one enters.
            score.Add(kPad, downbeat, 3.8f, tone);
        }
    }
    return recipe;
}

SoundRecipe MusicComposer::LobbyTheme() {
    constexpr std::array<Chord, 8> kBars{{
        {36, {60, 64, 67}},                     // C
        {33, {57, 60, 64}},                     // A minor
        {29, {53, 57, 60}},                     // F
        {31, {55, 59, 62}},                     // G
        {36, {60, 64, 67}},                     // C
        {28, {52, 55, 59}},                     // E minor
        {29, {53, 57, 60}},                     // F
        {31, {55, 59, 62}},                     // G
    }};
    struct Note {
        float           beat;
        int             midi;
    };
    // Beats here run through the whole loop, 0 to 32, so {13.5f, 74} sounds in the fourth bar at
    // 8.1 s. The array size must match the list: a missing entry would be filled as {0, 0} and add
    // an unpitched bell at the start.
    constexpr std::array<Note, 26> kMelody{{
        {0.0f, 76}, {1.0f, 79}, {1.5f, 81}, {2.0f, 79}, {4.0f, 76}, {5.0f, 72}, {6.0f, 74},
        {8.0f, 77}, {9.0f, 81}, {10.0f, 79}, {12.0f, 74}, {13.0f, 76}, {13.5f, 74}, {14.0f, 71},
        {16.0f, 76}, {17.0f, 79}, {18.0f, 84}, {20.0f, 83}, {21.0f, 79}, {22.0f, 76},
        {24.0f, 77}, {25.0f, 76}, {26.0f, 74}, {27.0f, 72}, {28.0f, 74}, {30.0f, 79},
    }};
    constexpr std::array<int, 8> kArpTones{0, 1, 2, 1, 0, 1, 2, 1};
    // Eight bars of four beats, 19.2 s; as in IngameTheme, the count must follow kBars.
    SoundRecipe recipe{"BGM_Lobby", 8.0f * 4.0f * kBeatSeconds, -18.0f, true, {}};
    Score score(recipe);
    for (std::size_t bar = 0; bar < kBars.size(); ++bar) {
        const Chord& chord = kBars[bar];
        const float downbeat = static_cast<float>(bar) * 4.0f;
        for (const float beat : {0.0f, 2.0f}) {
            score.Add(kSoftKick, downbeat + beat, 0.0f, 0);
            // The table holds the same low roots as the other theme's, and the octave is added
            // here: C's 36 plays as 48.
            score.Add(kSlowBass, downbeat + beat, 1.8f, chord.bass + 12);
        }
        for (std::size_t eighth = 0; eighth < 8; ++eighth) {
            const float beat = downbeat + static_cast<float>(eighth) * 0.5f;
            if (eighth % 2 == 1) {
                // A copy, so the quieter setting stays out of IngameTheme, which uses the same
                // constant.
                SynthLayer shaker = kShaker;
                shaker.gain = 0.06f;
                score.Add(shaker, beat, 0.0f, 0);
            }
            SynthLayer arp = kArp;
            arp.decay = 0.5f;
            arp.gain = 0.09f;
            score.Add(arp, beat, 0.45f, chord.tones[static_cast<std::size_t>(kArpTones[eighth])]);
        }
        for (const int tone : chord.tones) {
            SynthLayer pad = kPad;
            pad.attack = 0.4f;
            pad.release = 0.4f;
            pad.cutoff = 1500.0f;
            pad.gain = 0.13f;
            score.Add(pad, downbeat, 3.8f, tone);
        }
    }
    for (const Note& note : kMelody) {
        score.Add(kBell, note.beat, 0.0f, note.midi);
        // Twelve semitones up is twice the frequency, a faint second partial that starts with its
        // bell.
        score.Add(kBellOvertone, note.beat, 0.0f, note.midi + 12);
    }
    return recipe;
}

}  // namespace platform
