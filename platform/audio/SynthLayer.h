#pragma once

#include "platform/audio/SynthFilter.h"

namespace platform {

// What a layer sounds like before its envelope: plain waves, noise, a plucked string (a short
// noise burst through a tuned delay), an inharmonic metal clang and sparse crackle (freq gives
// the pops a second).
enum class SynthWave { Sine, Triangle, Square, Saw, Noise, Pluck, Metal, Crackle };

// One voice of a synthesised sound: a wave with a pitch glide, a filter sweep, an envelope and a
// few kinds of wobble, placed in time and optionally repeated. Times are seconds of the clip as
// designed; a clip rendered longer or shorter stretches them all alike.
struct SynthLayer {
    SynthWave           wave = SynthWave::Sine;
    float               start = 0.0f;
    float               length = 0.0f;          // 0: to the clip's end
    float               attack = 0.002f;
    float               decay = 0.0f;           // seconds to fall 60 dB after the attack; 0: holds
    float               release = 0.005f;       // fade once the length is over
    float               freq = 440.0f;          // Hz
    float               freqEnd = 0.0f;         // glides there, evenly in pitch; 0: steady
    float               glide = 0.0f;           // seconds of the glide; 0: the layer's length
    SynthFilter::Kind   filter = SynthFilter::Kind::None;
    float               cutoff = 1000.0f;       // Hz
    float               cutoffEnd = 0.0f;       // sweeps there over the layer; 0: steady
    float               resonance = 0.707f;
    float               vibrato = 0.0f;         // semitones each way
    float               vibratoRate = 6.0f;
    float               tremolo = 0.0f;         // 0..1: steady pulsing, a rotor's beat
    float               tremoloRate = 10.0f;
    float               rough = 0.0f;           // 0..1: random tremolo, the rasp of a growl or a flame
    float               roughRate = 30.0f;
    float               gain = 1.0f;
    int                 repeats = 1;
    float               every = 0.0f;           // seconds between repeats
    float               repeatGain = 1.0f;      // each repeat's gain times this
    float               repeatPitch = 1.0f;     // each repeat's pitch times this
};

}  // namespace platform
