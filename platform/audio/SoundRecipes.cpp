#include "platform/audio/SoundRecipes.h"

#include "platform/audio/MusicComposer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace platform {
namespace {

using W = SynthWave;
using F = SynthFilter::Kind;

// Each entry fills SoundRecipe by position: name, length in seconds, level in dBFS, loop flag,
// layers. A field put in the middle of that struct would shift these values, so the two must
// change together. Names have to be unique, because Find stops at the first match and would hide a
// later duplicate. In a looping entry the length also sets the rhythm: Player_Run has 2 repeats
// every 0.3 s in a 0.6 s clip, so the steps fall at 0 and 0.3 and the next pass starts at 0.6.
// Changing only one of those numbers makes the walk uneven.
std::vector<SoundRecipe> ShippedRecipes() {
    std::vector<SoundRecipe> recipes{
        // A sharp crack over a short thump and a room tail.
        {"Gun_Rifle", 0.3f, -8.0f, false, {
            {.wave = W::Noise, .attack = 0.0005f, .decay = 0.05f, .filter = F::HighPass, .cutoff = 1800.0f, .gain = 1.0f},
            {.wave = W::Noise, .attack = 0.001f, .decay = 0.15f, .filter = F::BandPass, .cutoff = 900.0f, .cutoffEnd = 400.0f, .resonance = 1.2f, .gain = 0.8f},
            {.wave = W::Sine, .decay = 0.09f, .freq = 180.0f, .freqEnd = 55.0f, .glide = 0.04f, .gain = 0.9f},
            {.wave = W::Noise, .start = 0.02f, .attack = 0.01f, .decay = 0.25f, .filter = F::LowPass, .cutoff = 1200.0f, .gain = 0.25f},
        }},
        // A wide low blast with a long rumble.
        {"Gun_Shotgun", 0.6f, -7.0f, false, {
            {.wave = W::Noise, .decay = 0.12f, .filter = F::LowPass, .cutoff = 4000.0f, .cutoffEnd = 800.0f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.25f, .freq = 120.0f, .freqEnd = 40.0f, .glide = 0.08f, .gain = 1.0f},
            {.wave = W::Noise, .decay = 0.02f, .filter = F::HighPass, .cutoff = 3000.0f, .gain = 0.6f},
            {.wave = W::Noise, .start = 0.03f, .attack = 0.02f, .decay = 0.5f, .filter = F::LowPass, .cutoff = 500.0f, .gain = 0.4f},
        }},
        // The hardest crack of all, then two echoes off distant walls.
        {"Gun_Sniper", 0.8f, -7.0f, false, {
            {.wave = W::Noise, .attack = 0.0003f, .decay = 0.015f, .filter = F::HighPass, .cutoff = 4000.0f, .gain = 1.0f},
            {.wave = W::Square, .decay = 0.03f, .freq = 1400.0f, .freqEnd = 300.0f, .glide = 0.02f, .gain = 0.3f},
            {.wave = W::Sine, .decay = 0.15f, .freq = 150.0f, .freqEnd = 45.0f, .glide = 0.06f, .gain = 0.8f},
            {.wave = W::Noise, .start = 0.12f, .attack = 0.005f, .decay = 0.3f, .filter = F::BandPass, .cutoff = 700.0f, .resonance = 1.5f, .gain = 0.35f, .repeats = 2, .every = 0.22f, .repeatGain = 0.5f},
        }},
        // A short tight buzz, fired many times a second.
        {"Gun_Minigun", 0.15f, -11.0f, false, {
            {.wave = W::Noise, .decay = 0.02f, .filter = F::HighPass, .cutoff = 3500.0f, .gain = 0.8f},
            {.wave = W::Square, .decay = 0.06f, .freq = 260.0f, .freqEnd = 140.0f, .glide = 0.05f, .filter = F::LowPass, .cutoff = 2500.0f, .gain = 0.5f},
            {.wave = W::Sine, .decay = 0.05f, .freq = 140.0f, .freqEnd = 70.0f, .gain = 0.6f},
        }},
        // An electric zap falling in pitch over a ringing coil.
        {"Gun_Railgun", 0.9f, -9.0f, false, {
            {.wave = W::Saw, .decay = 0.6f, .freq = 2400.0f, .freqEnd = 180.0f, .glide = 0.35f, .filter = F::LowPass, .cutoff = 6000.0f, .cutoffEnd = 800.0f, .resonance = 2.0f, .vibrato = 1.5f, .vibratoRate = 40.0f, .gain = 0.7f},
            {.wave = W::Sine, .decay = 0.8f, .freq = 880.0f, .vibrato = 0.1f, .vibratoRate = 5.0f, .gain = 0.35f},
            {.wave = W::Sine, .decay = 0.5f, .freq = 1320.0f, .gain = 0.2f},
            {.wave = W::Noise, .decay = 0.03f, .filter = F::HighPass, .cutoff = 3000.0f, .gain = 0.3f},
            {.wave = W::Square, .decay = 0.6f, .freq = 110.0f, .filter = F::LowPass, .cutoff = 600.0f, .gain = 0.3f},
        }},
        // A pop and the rising whoosh of a rocket leaving the tube.
        {"Gun_RPG", 0.7f, -9.0f, false, {
            {.wave = W::Sine, .decay = 0.12f, .freq = 200.0f, .freqEnd = 60.0f, .glide = 0.05f, .gain = 0.9f},
            {.wave = W::Noise, .attack = 0.03f, .decay = 0.6f, .filter = F::BandPass, .cutoff = 500.0f, .cutoffEnd = 2500.0f, .resonance = 1.5f, .rough = 0.3f, .roughRate = 25.0f, .gain = 1.0f},
            {.wave = W::Noise, .attack = 0.05f, .decay = 0.5f, .filter = F::HighPass, .cutoff = 5000.0f, .gain = 0.3f},
        }},
        // A deep boom that darkens as it fades, with debris.
        {"Gun_RPG_Explosion", 1.2f, -4.0f, false, {
            {.wave = W::Noise, .attack = 0.003f, .decay = 1.0f, .filter = F::LowPass, .cutoff = 3000.0f, .cutoffEnd = 200.0f, .rough = 0.4f, .roughRate = 18.0f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.8f, .freq = 90.0f, .freqEnd = 28.0f, .glide = 0.3f, .gain = 1.0f},
            {.wave = W::Crackle, .start = 0.05f, .decay = 0.9f, .freq = 60.0f, .filter = F::BandPass, .cutoff = 2500.0f, .gain = 0.8f},
            {.wave = W::Noise, .start = 0.15f, .attack = 0.05f, .decay = 0.9f, .filter = F::BandPass, .cutoff = 1200.0f, .rough = 0.6f, .roughRate = 12.0f, .gain = 0.25f},
        }},
        // Magazine out, a slide, magazine in, the bolt home: metal clicks, no shot.
        {"Gun_Reload", 0.8f, -19.0f, false, {
            {.wave = W::Metal, .start = 0.02f, .decay = 0.04f, .freq = 1800.0f, .gain = 0.8f},
            {.wave = W::Noise, .start = 0.02f, .decay = 0.01f, .filter = F::HighPass, .cutoff = 3000.0f, .gain = 0.6f},
            {.wave = W::Noise, .start = 0.18f, .length = 0.2f, .attack = 0.05f, .decay = 0.3f, .filter = F::BandPass, .cutoff = 2200.0f, .resonance = 2.0f, .gain = 0.25f},
            {.wave = W::Metal, .start = 0.42f, .decay = 0.06f, .freq = 1300.0f, .gain = 1.0f},
            {.wave = W::Noise, .start = 0.42f, .decay = 0.015f, .filter = F::HighPass, .cutoff = 2500.0f, .gain = 0.8f},
            {.wave = W::Metal, .start = 0.62f, .decay = 0.05f, .freq = 2100.0f, .gain = 0.9f},
            {.wave = W::Noise, .start = 0.62f, .decay = 0.01f, .filter = F::HighPass, .cutoff = 3500.0f, .gain = 0.6f},
        }},
        // A dull, meaty smack into a body.
        {"Gun_Hit_02", 0.2f, -22.0f, false, {
            {.wave = W::Noise, .decay = 0.06f, .filter = F::BandPass, .cutoff = 700.0f, .resonance = 1.5f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.1f, .freq = 200.0f, .freqEnd = 90.0f, .glide = 0.03f, .gain = 0.9f},
            {.wave = W::Noise, .decay = 0.005f, .filter = F::HighPass, .cutoff = 5000.0f, .gain = 0.3f},
        }},
        // The smack with a bright ping on top.
        {"Gun_Cri_Hit_01", 0.3f, -19.0f, false, {
            {.wave = W::Noise, .decay = 0.05f, .filter = F::BandPass, .cutoff = 2000.0f, .gain = 0.9f},
            {.wave = W::Sine, .decay = 0.1f, .freq = 300.0f, .freqEnd = 120.0f, .gain = 0.8f},
            {.wave = W::Sine, .start = 0.01f, .decay = 0.25f, .freq = 1760.0f, .gain = 0.5f},
            {.wave = W::Sine, .start = 0.01f, .decay = 0.18f, .freq = 2637.0f, .gain = 0.3f},
        }},
        // A low string twang and the arrow's whoosh.
        {"Bow_Shot", 0.35f, -9.0f, false, {
            {.wave = W::Pluck, .decay = 0.3f, .freq = 147.0f, .gain = 1.0f},
            {.wave = W::Noise, .start = 0.01f, .attack = 0.02f, .decay = 0.15f, .filter = F::BandPass, .cutoff = 1800.0f, .cutoffEnd = 3500.0f, .gain = 0.5f},
            {.wave = W::Noise, .decay = 0.01f, .filter = F::HighPass, .cutoff = 3000.0f, .gain = 0.4f},
        }},
        // A tighter twang with a sparkle.
        {"Bow_Shot_Critical", 0.4f, -9.0f, false, {
            {.wave = W::Pluck, .decay = 0.35f, .freq = 196.0f, .gain = 1.0f},
            {.wave = W::Noise, .attack = 0.02f, .decay = 0.2f, .filter = F::BandPass, .cutoff = 2500.0f, .cutoffEnd = 5000.0f, .gain = 0.5f},
            {.wave = W::Sine, .start = 0.03f, .decay = 0.3f, .freq = 2093.0f, .vibrato = 0.3f, .vibratoRate = 12.0f, .gain = 0.3f},
        }},
        // Three quick twangs, each a little higher.
        {"Bow_Shot_Multi", 0.45f, -9.0f, false, {
            {.wave = W::Pluck, .decay = 0.2f, .freq = 165.0f, .gain = 1.0f, .repeats = 3, .every = 0.07f, .repeatGain = 0.85f, .repeatPitch = 1.12f},
            {.wave = W::Noise, .attack = 0.02f, .decay = 0.25f, .filter = F::BandPass, .cutoff = 2000.0f, .cutoffEnd = 4000.0f, .gain = 0.5f},
        }},
        // A bright magic burst, lighter than a rocket's.
        {"Bow_Explosion", 0.8f, -6.0f, false, {
            {.wave = W::Noise, .decay = 0.5f, .filter = F::LowPass, .cutoff = 6000.0f, .cutoffEnd = 600.0f, .gain = 0.9f},
            {.wave = W::Sine, .decay = 0.6f, .freq = 300.0f, .freqEnd = 1500.0f, .glide = 0.25f, .vibrato = 0.5f, .vibratoRate = 18.0f, .gain = 0.5f},
            {.wave = W::Metal, .start = 0.05f, .decay = 0.6f, .freq = 2400.0f, .gain = 0.35f},
            {.wave = W::Sine, .decay = 0.3f, .freq = 110.0f, .freqEnd = 45.0f, .gain = 0.7f},
        }},
        // A roaring flame that flutters.
        {"FlameThrower_Loop", 1.0f, -14.0f, true, {
            {.wave = W::Noise, .filter = F::LowPass, .cutoff = 900.0f, .resonance = 0.9f, .rough = 0.45f, .roughRate = 14.0f, .gain = 1.0f},
            {.wave = W::Noise, .filter = F::BandPass, .cutoff = 300.0f, .resonance = 0.8f, .rough = 0.3f, .roughRate = 7.0f, .gain = 0.6f},
            {.wave = W::Crackle, .freq = 25.0f, .filter = F::BandPass, .cutoff = 3000.0f, .gain = 0.4f},
        }},
        // An icy hiss with a glassy shimmer.
        {"IceThrower_Loop", 1.0f, -15.0f, true, {
            {.wave = W::Noise, .filter = F::HighPass, .cutoff = 4500.0f, .rough = 0.2f, .roughRate = 9.0f, .gain = 0.8f},
            {.wave = W::Noise, .filter = F::BandPass, .cutoff = 2500.0f, .resonance = 2.0f, .rough = 0.3f, .roughRate = 17.0f, .gain = 0.4f},
            {.wave = W::Sine, .freq = 2640.0f, .vibrato = 0.25f, .vibratoRate = 5.0f, .gain = 0.18f},
            {.wave = W::Sine, .freq = 3950.0f, .vibrato = 0.3f, .vibratoRate = 7.0f, .gain = 0.12f},
        }},
        // Two quick rising notes.
        {"Ingame_itemget", 0.4f, -16.0f, false, {
            {.wave = W::Sine, .length = 0.07f, .decay = 0.2f, .freq = 988.0f, .gain = 0.8f},
            {.wave = W::Triangle, .length = 0.07f, .decay = 0.2f, .freq = 988.0f, .gain = 0.3f},
            {.wave = W::Sine, .start = 0.07f, .decay = 0.3f, .freq = 1480.0f, .gain = 0.8f},
            {.wave = W::Triangle, .start = 0.07f, .decay = 0.3f, .freq = 1480.0f, .gain = 0.3f},
        }},
        // A coin: two bright notes with a metallic ring.
        {"Ingame_gold_get", 0.6f, -15.0f, false, {
            {.wave = W::Square, .length = 0.08f, .decay = 0.15f, .freq = 1976.0f, .filter = F::LowPass, .cutoff = 5000.0f, .gain = 0.4f},
            {.wave = W::Sine, .length = 0.08f, .decay = 0.2f, .freq = 1976.0f, .gain = 0.6f},
            {.wave = W::Square, .start = 0.08f, .decay = 0.45f, .freq = 2637.0f, .filter = F::LowPass, .cutoff = 6000.0f, .gain = 0.4f},
            {.wave = W::Sine, .start = 0.08f, .decay = 0.5f, .freq = 2637.0f, .gain = 0.7f},
            {.wave = W::Metal, .start = 0.08f, .decay = 0.3f, .freq = 3000.0f, .gain = 0.15f},
        }},
        // A glassy four-note sparkle.
        {"Ingame_jewel_get", 0.8f, -16.0f, false, {
            {.wave = W::Sine, .decay = 0.4f, .freq = 1568.0f, .gain = 0.7f, .repeats = 4, .every = 0.07f, .repeatPitch = 1.26f},
            {.wave = W::Sine, .decay = 0.3f, .freq = 3136.0f, .gain = 0.25f, .repeats = 4, .every = 0.07f, .repeatPitch = 1.26f},
            {.wave = W::Noise, .attack = 0.05f, .decay = 0.6f, .filter = F::HighPass, .cutoff = 7000.0f, .gain = 0.15f},
        }},
        // A rising major arpeggio that rings out as a chord.
        {"Ingame_levelup", 1.5f, -14.0f, false, {
            {.wave = W::Triangle, .length = 0.1f, .decay = 0.3f, .release = 0.05f, .freq = 523.0f, .gain = 0.7f},
            {.wave = W::Triangle, .start = 0.1f, .length = 0.1f, .decay = 0.3f, .release = 0.05f, .freq = 659.0f, .gain = 0.7f},
            {.wave = W::Triangle, .start = 0.2f, .length = 0.1f, .decay = 0.3f, .release = 0.05f, .freq = 784.0f, .gain = 0.7f},
            {.wave = W::Square, .start = 0.3f, .attack = 0.01f, .decay = 2.5f, .freq = 1047.0f, .filter = F::LowPass, .cutoff = 3000.0f, .vibrato = 0.1f, .vibratoRate = 6.0f, .gain = 0.35f},
            {.wave = W::Triangle, .start = 0.3f, .attack = 0.01f, .decay = 2.5f, .freq = 1047.0f, .vibrato = 0.1f, .vibratoRate = 6.0f, .gain = 0.6f},
            {.wave = W::Triangle, .start = 0.3f, .attack = 0.01f, .decay = 2.2f, .freq = 1319.0f, .gain = 0.4f},
            {.wave = W::Triangle, .start = 0.3f, .attack = 0.01f, .decay = 2.2f, .freq = 784.0f, .gain = 0.4f},
        }},
        // A brass horn swelling in and holding before the wave comes.
        {"Ingame_wave", 2.0f, -12.0f, false, {
            {.wave = W::Saw, .length = 1.7f, .attack = 0.15f, .release = 0.28f, .freq = 110.0f, .filter = F::LowPass, .cutoff = 400.0f, .cutoffEnd = 1500.0f, .vibrato = 0.08f, .vibratoRate = 5.0f, .gain = 0.6f},
            {.wave = W::Saw, .length = 1.7f, .attack = 0.15f, .release = 0.28f, .freq = 165.0f, .filter = F::LowPass, .cutoff = 400.0f, .cutoffEnd = 1500.0f, .vibrato = 0.08f, .vibratoRate = 5.0f, .gain = 0.45f},
            {.wave = W::Saw, .length = 1.7f, .attack = 0.18f, .release = 0.28f, .freq = 220.0f, .filter = F::LowPass, .cutoff = 400.0f, .cutoffEnd = 1800.0f, .vibrato = 0.08f, .vibratoRate = 5.0f, .gain = 0.35f},
            {.wave = W::Sine, .length = 1.7f, .attack = 0.15f, .release = 0.28f, .freq = 55.0f, .gain = 0.5f},
        }},
        // The mech's burst: a shockwave dropping into the ground, with sparks.
        {"Ingame_burst", 1.2f, -10.0f, false, {
            {.wave = W::Sine, .decay = 1.0f, .freq = 140.0f, .freqEnd = 30.0f, .glide = 0.5f, .gain = 1.0f},
            {.wave = W::Noise, .decay = 0.8f, .filter = F::LowPass, .cutoff = 5000.0f, .cutoffEnd = 300.0f, .rough = 0.3f, .roughRate = 20.0f, .gain = 0.9f},
            {.wave = W::Saw, .decay = 0.6f, .freq = 80.0f, .freqEnd = 40.0f, .filter = F::LowPass, .cutoff = 800.0f, .gain = 0.4f},
            {.wave = W::Crackle, .decay = 0.7f, .freq = 80.0f, .filter = F::BandPass, .cutoff = 4000.0f, .gain = 0.5f},
        }},
        // Acid eating the ground: a hiss with bubbles.
        {"Ingame_acider_melt", 1.0f, -24.0f, false, {
            {.wave = W::Noise, .attack = 0.05f, .release = 0.2f, .filter = F::BandPass, .cutoff = 1800.0f, .resonance = 0.8f, .rough = 0.5f, .roughRate = 10.0f, .gain = 0.4f},
            {.wave = W::Sine, .start = 0.05f, .length = 0.05f, .decay = 0.05f, .freq = 300.0f, .freqEnd = 700.0f, .glide = 0.03f, .gain = 0.6f, .repeats = 8, .every = 0.11f, .repeatPitch = 1.07f},
        }},
        // A creaking lid, a rattle and a rising whoosh as the box opens.
        {"UI_BoxOpen", 1.2f, -16.0f, false, {
            {.wave = W::Saw, .length = 0.35f, .attack = 0.05f, .release = 0.05f, .freq = 90.0f, .freqEnd = 140.0f, .filter = F::LowPass, .cutoff = 900.0f, .resonance = 4.0f, .rough = 0.6f, .roughRate = 40.0f, .gain = 0.5f},
            {.wave = W::Noise, .start = 0.3f, .decay = 0.02f, .filter = F::BandPass, .cutoff = 2500.0f, .resonance = 3.0f, .gain = 0.5f, .repeats = 8, .every = 0.06f},
            {.wave = W::Noise, .start = 0.5f, .length = 0.6f, .attack = 0.4f, .release = 0.15f, .filter = F::BandPass, .cutoff = 400.0f, .cutoffEnd = 4000.0f, .gain = 0.5f},
            {.wave = W::Sine, .start = 1.0f, .decay = 0.15f, .freq = 600.0f, .freqEnd = 1200.0f, .gain = 0.5f},
        }},
        // A chime chord for a new character.
        {"UI_charget", 0.8f, -14.0f, false, {
            {.wave = W::Sine, .decay = 0.7f, .freq = 1047.0f, .gain = 0.6f},
            {.wave = W::Sine, .start = 0.02f, .decay = 0.7f, .freq = 1319.0f, .gain = 0.5f},
            {.wave = W::Sine, .start = 0.04f, .decay = 0.7f, .freq = 1568.0f, .gain = 0.5f},
            {.wave = W::Metal, .decay = 0.5f, .freq = 2093.0f, .gain = 0.3f},
            {.wave = W::Noise, .attack = 0.1f, .decay = 0.5f, .filter = F::HighPass, .cutoff = 6000.0f, .gain = 0.15f},
        }},
        // Trumpets up to a long held note over a drum and a cymbal.
        {"UI_fanfare", 2.5f, -12.0f, false, {
            {.wave = W::Saw, .length = 0.18f, .attack = 0.02f, .release = 0.04f, .freq = 392.0f, .filter = F::LowPass, .cutoff = 2500.0f, .gain = 0.5f},
            {.wave = W::Saw, .start = 0.2f, .length = 0.18f, .attack = 0.02f, .release = 0.04f, .freq = 523.0f, .filter = F::LowPass, .cutoff = 2500.0f, .gain = 0.5f},
            {.wave = W::Saw, .start = 0.4f, .length = 0.18f, .attack = 0.02f, .release = 0.04f, .freq = 659.0f, .filter = F::LowPass, .cutoff = 2500.0f, .gain = 0.5f},
            {.wave = W::Saw, .start = 0.6f, .length = 1.5f, .attack = 0.03f, .release = 0.38f, .freq = 784.0f, .filter = F::LowPass, .cutoff = 2800.0f, .vibrato = 0.12f, .vibratoRate = 5.5f, .gain = 0.5f},
            {.wave = W::Saw, .start = 0.6f, .length = 1.5f, .attack = 0.05f, .release = 0.38f, .freq = 659.0f, .filter = F::LowPass, .cutoff = 2200.0f, .gain = 0.3f},
            {.wave = W::Saw, .start = 0.6f, .length = 1.5f, .attack = 0.05f, .release = 0.38f, .freq = 523.0f, .filter = F::LowPass, .cutoff = 2000.0f, .gain = 0.3f},
            {.wave = W::Noise, .start = 0.6f, .attack = 0.01f, .decay = 1.5f, .filter = F::HighPass, .cutoff = 6000.0f, .gain = 0.25f},
            {.wave = W::Sine, .start = 0.6f, .decay = 0.8f, .freq = 98.0f, .gain = 0.6f},
        }},
        // A soft falling pair of notes.
        {"Ui_cancel", 0.3f, -18.0f, false, {
            {.wave = W::Triangle, .length = 0.1f, .decay = 0.2f, .release = 0.01f, .freq = 660.0f, .gain = 0.8f},
            {.wave = W::Triangle, .start = 0.1f, .length = 0.2f, .decay = 0.2f, .freq = 440.0f, .gain = 0.8f},
            {.wave = W::Square, .start = 0.1f, .length = 0.2f, .decay = 0.15f, .freq = 440.0f, .filter = F::LowPass, .cutoff = 1500.0f, .gain = 0.2f},
        }},
        // A cash drawer and a bell: ka-ching.
        {"Ui_shop_buy", 0.5f, -15.0f, false, {
            {.wave = W::Noise, .decay = 0.03f, .filter = F::HighPass, .cutoff = 3000.0f, .gain = 0.6f},
            {.wave = W::Metal, .start = 0.05f, .decay = 0.4f, .freq = 1568.0f, .gain = 0.8f},
            {.wave = W::Sine, .start = 0.05f, .decay = 0.45f, .freq = 2093.0f, .gain = 0.6f},
            {.wave = W::Sine, .start = 0.08f, .decay = 0.35f, .freq = 3136.0f, .gain = 0.3f},
        }},
        // A snarl through an open 'ah'.
        {"Zombie_attack_01", 0.5f, -20.0f, false, {
            {.wave = W::Saw, .attack = 0.03f, .decay = 0.6f, .freq = 120.0f, .freqEnd = 90.0f, .filter = F::BandPass, .cutoff = 700.0f, .resonance = 3.0f, .rough = 0.6f, .roughRate = 35.0f, .gain = 1.0f},
            {.wave = W::Saw, .attack = 0.03f, .decay = 0.6f, .freq = 120.0f, .freqEnd = 90.0f, .filter = F::BandPass, .cutoff = 1150.0f, .resonance = 4.0f, .rough = 0.6f, .roughRate = 35.0f, .gain = 0.6f},
            {.wave = W::Noise, .attack = 0.02f, .decay = 0.3f, .filter = F::BandPass, .cutoff = 2500.0f, .gain = 0.3f},
        }},
        // A lower groan through a rounded 'oo', rising.
        {"Zombie_attack_02", 0.5f, -20.0f, false, {
            {.wave = W::Saw, .attack = 0.05f, .decay = 0.5f, .freq = 95.0f, .freqEnd = 130.0f, .filter = F::BandPass, .cutoff = 350.0f, .resonance = 3.0f, .rough = 0.7f, .roughRate = 28.0f, .gain = 1.0f},
            {.wave = W::Saw, .attack = 0.05f, .decay = 0.5f, .freq = 95.0f, .freqEnd = 130.0f, .filter = F::BandPass, .cutoff = 800.0f, .resonance = 4.0f, .rough = 0.7f, .roughRate = 28.0f, .gain = 0.5f},
        }},
        // A long low rasping growl.
        {"Zombie_growl", 0.8f, -22.0f, false, {
            {.wave = W::Saw, .length = 0.6f, .attack = 0.15f, .release = 0.2f, .freq = 70.0f, .filter = F::BandPass, .cutoff = 500.0f, .resonance = 2.5f, .vibrato = 0.5f, .vibratoRate = 3.0f, .rough = 0.8f, .roughRate = 22.0f, .gain = 1.0f},
            {.wave = W::Saw, .length = 0.6f, .attack = 0.15f, .release = 0.2f, .freq = 70.0f, .filter = F::BandPass, .cutoff = 1300.0f, .resonance = 3.0f, .vibrato = 0.5f, .vibratoRate = 3.0f, .rough = 0.8f, .roughRate = 22.0f, .gain = 0.4f},
            {.wave = W::Noise, .length = 0.6f, .attack = 0.15f, .release = 0.2f, .filter = F::LowPass, .cutoff = 400.0f, .rough = 0.5f, .roughRate = 12.0f, .gain = 0.3f},
        }},
        // The charger's roar as it swings.
        {"Zombie_charger_attack", 0.8f, -17.0f, false, {
            {.wave = W::Saw, .attack = 0.05f, .decay = 0.9f, .freq = 160.0f, .freqEnd = 100.0f, .filter = F::BandPass, .cutoff = 800.0f, .resonance = 2.0f, .rough = 0.5f, .roughRate = 40.0f, .gain = 1.0f},
            {.wave = W::Saw, .attack = 0.05f, .decay = 0.9f, .freq = 80.0f, .freqEnd = 50.0f, .filter = F::LowPass, .cutoff = 600.0f, .gain = 0.6f},
            {.wave = W::Noise, .attack = 0.03f, .decay = 0.6f, .filter = F::BandPass, .cutoff = 1500.0f, .rough = 0.5f, .roughRate = 30.0f, .gain = 0.4f},
        }},
        // Stomping feet under a rising roar.
        {"Zombie_charger_rush", 1.0f, -18.0f, false, {
            {.wave = W::Sine, .decay = 0.12f, .freq = 90.0f, .freqEnd = 45.0f, .glide = 0.05f, .gain = 0.9f, .repeats = 6, .every = 0.16f},
            {.wave = W::Saw, .length = 0.9f, .attack = 0.3f, .release = 0.1f, .freq = 90.0f, .freqEnd = 170.0f, .filter = F::BandPass, .cutoff = 600.0f, .cutoffEnd = 1100.0f, .resonance = 2.0f, .rough = 0.5f, .roughRate = 30.0f, .gain = 0.6f},
        }},
        // A heavy body slam with a crunch.
        {"Zombie_charger_rush_hit", 0.6f, -14.0f, false, {
            {.wave = W::Sine, .decay = 0.35f, .freq = 100.0f, .freqEnd = 35.0f, .glide = 0.1f, .gain = 1.0f},
            {.wave = W::Noise, .decay = 0.25f, .filter = F::LowPass, .cutoff = 2500.0f, .cutoffEnd = 400.0f, .gain = 0.9f},
            {.wave = W::Crackle, .decay = 0.2f, .freq = 200.0f, .filter = F::BandPass, .cutoff = 1800.0f, .gain = 0.5f},
        }},
        // A wet explosion: boom, splat and a gurgle.
        {"Zombie_boomer_explosion", 1.2f, -11.0f, false, {
            {.wave = W::Noise, .decay = 0.9f, .filter = F::LowPass, .cutoff = 1500.0f, .cutoffEnd = 150.0f, .rough = 0.3f, .roughRate = 15.0f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.7f, .freq = 70.0f, .freqEnd = 25.0f, .glide = 0.4f, .gain = 0.9f},
            {.wave = W::Noise, .start = 0.03f, .decay = 0.35f, .filter = F::BandPass, .cutoff = 600.0f, .resonance = 2.0f, .gain = 0.7f},
            {.wave = W::Saw, .start = 0.1f, .decay = 0.8f, .freq = 60.0f, .freqEnd = 30.0f, .filter = F::BandPass, .cutoff = 300.0f, .resonance = 4.0f, .rough = 0.8f, .roughRate = 16.0f, .gain = 0.4f},
        }},
        // A fizzing fuse with quickening warning beeps.
        {"Zombie_boomer_fuse", 0.6f, -22.0f, false, {
            {.wave = W::Noise, .attack = 0.02f, .filter = F::HighPass, .cutoff = 3500.0f, .rough = 0.4f, .roughRate = 20.0f, .gain = 0.5f},
            {.wave = W::Crackle, .freq = 120.0f, .filter = F::BandPass, .cutoff = 5000.0f, .gain = 0.5f},
            {.wave = W::Square, .length = 0.04f, .decay = 0.05f, .release = 0.01f, .freq = 1200.0f, .filter = F::LowPass, .cutoff = 3000.0f, .gain = 0.35f, .repeats = 4, .every = 0.14f, .repeatPitch = 1.1f},
        }},
        // An enemy's gun: duller and lower than the player's.
        {"Zombie_gun_shot", 0.3f, -18.0f, false, {
            {.wave = W::Noise, .decay = 0.12f, .filter = F::LowPass, .cutoff = 2500.0f, .cutoffEnd = 600.0f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.1f, .freq = 130.0f, .freqEnd = 50.0f, .gain = 0.8f},
            {.wave = W::Square, .decay = 0.04f, .freq = 400.0f, .freqEnd = 150.0f, .filter = F::LowPass, .cutoff = 1200.0f, .gain = 0.3f},
        }},
        // A bullet off a metal shield: clang.
        {"Zombie_shielder_guard", 0.4f, -17.0f, false, {
            {.wave = W::Metal, .decay = 0.4f, .freq = 520.0f, .gain = 1.0f},
            {.wave = W::Metal, .decay = 0.25f, .freq = 1230.0f, .gain = 0.5f},
            {.wave = W::Noise, .decay = 0.01f, .filter = F::HighPass, .cutoff = 2000.0f, .gain = 0.7f},
            {.wave = W::Sine, .decay = 0.2f, .freq = 260.0f, .gain = 0.3f},
        }},
        // A wet spit: a burst, a wobbling blob, a splash.
        {"Zombie_spit", 0.4f, -19.0f, false, {
            {.wave = W::Noise, .attack = 0.005f, .decay = 0.08f, .filter = F::BandPass, .cutoff = 2200.0f, .resonance = 1.5f, .gain = 1.0f},
            {.wave = W::Sine, .start = 0.02f, .decay = 0.2f, .freq = 220.0f, .freqEnd = 110.0f, .glide = 0.1f, .vibrato = 2.0f, .vibratoRate = 25.0f, .gain = 0.8f},
            {.wave = W::Noise, .start = 0.05f, .decay = 0.25f, .filter = F::LowPass, .cutoff = 1200.0f, .rough = 0.6f, .roughRate = 30.0f, .gain = 0.4f},
        }},
        // A dog's snapping bark and the click of teeth.
        {"Pet_Bite_01", 0.3f, -20.0f, false, {
            {.wave = W::Saw, .attack = 0.005f, .decay = 0.15f, .freq = 380.0f, .freqEnd = 260.0f, .filter = F::BandPass, .cutoff = 900.0f, .resonance = 2.5f, .rough = 0.3f, .roughRate = 40.0f, .gain = 1.0f},
            {.wave = W::Saw, .attack = 0.005f, .decay = 0.15f, .freq = 380.0f, .freqEnd = 260.0f, .filter = F::BandPass, .cutoff = 2000.0f, .resonance = 3.0f, .gain = 0.4f},
            {.wave = W::Noise, .start = 0.12f, .decay = 0.015f, .filter = F::HighPass, .cutoff = 2500.0f, .gain = 0.8f},
        }},
        // Two quick yaps and a snap.
        {"Pet_Bite_02", 0.3f, -20.0f, false, {
            {.wave = W::Saw, .attack = 0.004f, .decay = 0.08f, .freq = 520.0f, .freqEnd = 400.0f, .filter = F::BandPass, .cutoff = 1100.0f, .resonance = 2.5f, .gain = 1.0f, .repeats = 2, .every = 0.11f},
            {.wave = W::Noise, .start = 0.22f, .decay = 0.01f, .filter = F::HighPass, .cutoff = 3000.0f, .gain = 0.8f},
        }},
        // A cat's double swipe and scratch.
        {"Pet_Claw_01", 0.25f, -20.0f, false, {
            {.wave = W::Noise, .attack = 0.02f, .decay = 0.08f, .filter = F::BandPass, .cutoff = 2500.0f, .cutoffEnd = 7000.0f, .resonance = 2.0f, .gain = 1.0f, .repeats = 2, .every = 0.08f},
            {.wave = W::Crackle, .decay = 0.15f, .freq = 400.0f, .filter = F::BandPass, .cutoff = 4000.0f, .gain = 0.5f},
        }},
        // The drone's electric zap.
        {"Pet_Zap_01", 0.3f, -20.0f, false, {
            {.wave = W::Saw, .decay = 0.2f, .freq = 3000.0f, .freqEnd = 600.0f, .glide = 0.12f, .filter = F::LowPass, .cutoff = 7000.0f, .vibrato = 3.0f, .vibratoRate = 60.0f, .gain = 0.7f},
            {.wave = W::Square, .decay = 0.25f, .freq = 120.0f, .filter = F::LowPass, .cutoff = 2000.0f, .rough = 0.5f, .roughRate = 100.0f, .gain = 0.5f},
            {.wave = W::Crackle, .decay = 0.2f, .freq = 300.0f, .filter = F::BandPass, .cutoff = 5000.0f, .gain = 0.5f},
        }},
        // Two soft steps on gritty ground, looped while the player walks.
        {"Player_Run", 0.6f, -24.0f, true, {
            {.wave = W::Sine, .decay = 0.08f, .freq = 110.0f, .freqEnd = 60.0f, .glide = 0.03f, .gain = 1.0f, .repeats = 2, .every = 0.3f},
            {.wave = W::Noise, .decay = 0.06f, .filter = F::LowPass, .cutoff = 1800.0f, .gain = 0.6f, .repeats = 2, .every = 0.3f},
        }},
        // Rotor blades beating the air over a turbine's whine.
        {"Helicopter_Engine", 1.2f, -20.0f, true, {
            {.wave = W::Noise, .filter = F::LowPass, .cutoff = 700.0f, .tremolo = 0.8f, .tremoloRate = 10.0f, .gain = 1.0f},
            {.wave = W::Sine, .freq = 55.0f, .tremolo = 0.6f, .tremoloRate = 10.0f, .gain = 0.6f},
            {.wave = W::Sine, .freq = 1100.0f, .vibrato = 0.05f, .vibratoRate = 2.5f, .gain = 0.12f},
        }},
    };
    // The two music themes come from MusicComposer as finished recipes and join the list under the
    // names they bring along. Being in this list is what lets Find and All return them like the
    // entries above. Appending can move the whole vector to new memory, which does no harm here
    // because no pointer or reference to an element has been handed out yet. For the same reason
    // nothing may be added once Shipped has returned the list.
    recipes.push_back(MusicComposer::IngameTheme());
    recipes.push_back(MusicComposer::LobbyTheme());
    return recipes;
}

// Stand-ins for names without a recipe, by the first word found in the lower-cased name.
struct KindWords {
    // Has to equal the name of a recipe in KindRecipes, letter for letter. Nothing checks this
    // when compiling, and a misspelt kind doesn't fail at run time either: Kind finds no match and
    // quietly returns the blip.
    std::string_view    kind;
    // Up to six words, written in lower case, since they are compared with a lower-cased name and
    // a capital letter here would never match. A row with fewer words leaves the remaining places
    // as empty views, which ForClip has to skip. The shot, growl, pickup and click rows are
    // already full, so a seventh word for one of them needs a larger array size first, or the
    // table won't compile.
    std::array<std::string_view, 6> words;
};

// Row order decides between kinds when a name holds words from several rows, wherever they stand
// in the name. Gun_Explosion gives an explosion although "gun" comes first in it, because the
// explosion row is tried before the shot row. Likewise Zombie_Hit_03 gives a hit and not a growl,
// and Fire_Loop gives the loop and not a shot. General words such as "zombie", "get" and "ui"
// therefore sit in the last rows, where they only catch what the more telling words left over. The
// order of words within one row makes no difference, as they all lead to the same kind.
constexpr std::array<KindWords, 8> kKinds{{
    {"music", {"bgm", "music", "theme"}},
    {"loop", {"loop", "engine", "hum"}},
    {"explosion", {"explo", "bomb", "blast", "burst", "boom"}},
    {"hit", {"hit", "damage", "hurt", "impact"}},
    {"shot", {"shot", "shoot", "fire", "gun", "rifle", "bullet"}},
    {"growl", {"zombie", "growl", "roar", "attack", "bite", "monster"}},
    {"pickup", {"pick", "coin", "gold", "get", "item", "reward"}},
    {"click", {"ui", "click", "button", "btn", "tap", "select"}},
}};

// Builds one recipe for each kind in kKinds, plus the blip, which has no row of words there. The
// names are lookup keys for Kind and not clip names, and they stay out of Find and All. The blip
// must remain the first element, because Kind falls back on the front of this list. In the layers,
// the named fields must appear in the order SynthLayer declares them, as C++20 requires, and a
// field left out takes its default from that struct. A new kind needs both a recipe here and a row
// in kKinds to be reached.
std::vector<SoundRecipe> KindRecipes() {
    // The plain blip first: what a name of no kind gets.
    std::vector<SoundRecipe> kinds{
        {"blip", 0.15f, -18.0f, false, {
            {.wave = W::Sine, .decay = 0.12f, .freq = 660.0f, .gain = 1.0f},
        }},
        {"shot", 0.3f, -10.0f, false, {
            {.wave = W::Noise, .decay = 0.05f, .filter = F::HighPass, .cutoff = 2000.0f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.1f, .freq = 170.0f, .freqEnd = 55.0f, .glide = 0.04f, .gain = 0.8f},
        }},
        {"hit", 0.2f, -22.0f, false, {
            {.wave = W::Noise, .decay = 0.04f, .filter = F::BandPass, .cutoff = 1400.0f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.08f, .freq = 240.0f, .freqEnd = 100.0f, .glide = 0.03f, .gain = 0.9f},
        }},
        {"explosion", 1.0f, -8.0f, false, {
            {.wave = W::Noise, .decay = 0.8f, .filter = F::LowPass, .cutoff = 2500.0f, .cutoffEnd = 200.0f, .gain = 1.0f},
            {.wave = W::Sine, .decay = 0.7f, .freq = 80.0f, .freqEnd = 30.0f, .glide = 0.3f, .gain = 1.0f},
        }},
        {"pickup", 0.3f, -16.0f, false, {
            {.wave = W::Sine, .length = 0.06f, .decay = 0.2f, .freq = 880.0f, .gain = 0.8f},
            {.wave = W::Sine, .start = 0.06f, .decay = 0.25f, .freq = 1320.0f, .gain = 0.8f},
        }},
        {"click", 0.06f, -18.0f, false, {
            {.wave = W::Sine, .decay = 0.04f, .freq = 1800.0f, .gain = 1.0f},
        }},
        {"growl", 0.6f, -20.0f, false, {
            {.wave = W::Saw, .attack = 0.05f, .decay = 0.6f, .freq = 100.0f, .freqEnd = 80.0f, .filter = F::BandPass,
             .cutoff = 700.0f, .resonance = 3.0f, .rough = 0.6f, .roughRate = 30.0f, .gain = 1.0f},
        }},
        {"loop", 1.0f, -20.0f, true, {
            {.wave = W::Noise, .filter = F::LowPass, .cutoff = 600.0f, .rough = 0.3f, .roughRate = 8.0f, .gain = 1.0f},
        }},
    };
    SoundRecipe music = MusicComposer::IngameTheme();
    // Kind searches by name, so the theme has to be renamed to the key used in the music row of
    // kKinds. Without this line the search for "music" would find nothing and such clips would get
    // the blip. Only this local object changes; the entry in the shipped list keeps its own name
    // and can still be found by it.
    music.name = "music";
    // Moving hands the name and the layer list over to the vector instead of duplicating them, and
    // the local recipe isn't used again afterwards. It goes in at the end, so the blip stays in
    // front.
    kinds.push_back(std::move(music));
    return kinds;
}

// Gives access to the single list of named recipes, which Find and All share. It returns a
// reference and not a copy, and that matters: both of them give out addresses inside this vector,
// which would dangle if each call produced a list of its own.
const std::vector<SoundRecipe>& Shipped() {
    // A static local is built when control first passes here, so the tables and the two themes
    // cost nothing until a sound is looked up, and the work is done once. That first call carries
    // the whole cost. If several threads arrive together, the language makes the others wait until
    // the list is complete. The const keeps the vector from growing or moving later, which is what
    // keeps the handed-out addresses valid until the program shuts down.
    static const std::vector<SoundRecipe> recipes = ShippedRecipes();
    return recipes;
}

const SoundRecipe& Kind(std::string_view kind) {
    static const std::vector<SoundRecipe> kinds = KindRecipes();
    const auto found = std::find_if(kinds.begin(), kinds.end(), [kind](const SoundRecipe& recipe) { return recipe.name == kind; });
    // The front element is the blip, by the order kept in KindRecipes. Taking the front of the
    // vector relies on it not being empty, which holds because the list is filled with fixed
    // entries before it gets here.
    return found != kinds.end() ? *found : kinds.front();
}

}  // namespace

const SoundRecipe* SoundRecipes::Find(std::string_view clipName) {
    const std::vector<SoundRecipe>& recipes = Shipped();
    const auto found =
        std::find_if(recipes.begin(), recipes.end(), [clipName](const SoundRecipe& recipe) { return recipe.name == clipName; });
    // Dereferencing the iterator and taking the address turns it into a plain pointer to the
    // element in the list, not to a copy. The end iterator points at no element and must not be
    // dereferenced, so it is tested first and becomes null.
    return found != recipes.end() ? &*found : nullptr;
}

const SoundRecipe& SoundRecipes::ForClip(std::string_view clipName) {
    // The exact match has to come first, because many shipped names also contain words from
    // kKinds. Gun_Sniper contains "gun", and if the words were tried first it would end up as the
    // general shot and its own recipe would never be used.
    if (const SoundRecipe* own = Find(clipName)) {
        return *own;
    }
    // Works on a copy, since a string_view only looks at the caller's characters and can't be
    // changed. The copy is made only after the exact search has failed, so clips with their own
    // recipe skip this allocation.
    std::string lower(clipName);
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF, and a plain char can be negative for bytes outside ASCII, such as those of a
    // UTF-8 name. The result is an int, so it is cast back to char for the string.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Goes through the rows from top to bottom and returns at the first hit, so later rows aren't
    // looked at once a word fits. This is what gives the order of kKinds its meaning.
    for (const KindWords& entry : kKinds) {
        for (const std::string_view word : entry.words) {
            // The test for empty comes first because searching for an empty string succeeds at
            // position 0 in any text. Without it the unused places in the music row would match
            // every name, and all clips without a recipe would become music. The search also finds
            // words inside longer ones: Build_Done contains "ui" in "build" and gets the click,
            // and Zombie_boomer_walk contains "boom" and gets the explosion. Short new words
            // should be checked against existing clip names for this reason.
            if (!word.empty() && lower.find(word) != std::string::npos) {
                return Kind(entry.kind);
            }
        }
    }
    return Kind("blip");
}

std::span<const SoundRecipe> SoundRecipes::All() {
    return Shipped();
}

}  // namespace platform
