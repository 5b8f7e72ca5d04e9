/*
 * Renders a recipe to mono samples by summing its layers, then levels the sum. Render by name
 * hashes the name into a seed, picks a recipe and a pitch, and passes them to the Render that does
 * the work. There each layer gets its own seed and goes to AddLayer, or to AddSteadyBed when it
 * holds without end in a loop; both pull samples from a LayerVoice, which combines wave, filter,
 * envelope and wobbles. Levelling has to follow the last layer because it measures the mix, and a
 * one-shot's tail fade follows that. Randomness comes from the seeds, so equal arguments give
 * equal output.
 */
#include "platform/audio/SoundSynth.h"

#include "platform/audio/SoundRecipes.h"
#include "platform/audio/SynthNoise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr float kTwoPi = 6.28318531f;
// Spread as a negative exponent over a layer's decay time, this leaves a level of exp(-6.908) =
// 0.001, which is -60 dB.
constexpr float kSixtyDb = 6.90775528f;         // ln(1000)
constexpr float kLoopCrossfadeSeconds = 0.05f;
constexpr float kTailFadeSeconds = 0.005f;
constexpr float kSilent = 1.0e-4f;              // -80 dB: a decaying layer is over
constexpr int kCutoffStep = 16;
constexpr float kLevelWindowSeconds = 0.01f;
constexpr float kPeakCeiling = 0.891f;          // -1 dBFS                 // samples between filter updates in a sweep
// Partial frequencies as multiples of the layer's own. They are not whole multiples, which makes
// the clang inharmonic. Both tables must stay as long as LayerVoice::partials, whose size bounds
// the loop over them.
constexpr std::array<float, 6> kMetalRatios{1.0f, 1.47f, 2.09f, 2.56f, 3.13f, 4.07f};
constexpr std::array<float, 6> kMetalWeights{1.0f, 0.7f, 0.55f, 0.4f, 0.3f, 0.2f};

float Fraction(float value) { return value - std::floor(value); }

// Rounds off the corners of a saw or square so high notes do not alias.
float PolyBlep(float phase, float step) {
    // Just after the wrap. With a step of 0.01, phase 0 gives -1, which lifts a saw from -1 to 0,
    // the middle of its jump; phase 0.005 gives -0.25, and from 0.01 on there is no correction.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    // Just before the wrap, the mirror image: phase 0.995 at the same step gives +0.25, pulling
    // the saw down from 0.99 to 0.74.
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Where one copy of a layer sits, in samples of the clip, and how its times stretch.
struct Placement {
    long                first = 0;              // the copy's first sample
    float               stretch = 1.0f;
    float               clipSeconds = 0.0f;     // the clip's length, stretched
    float               pitch = 1.0f;           // every pitch times this, repeats included
    float               gain = 1.0f;
    bool                endless = false;        // a loop's steady bed: no end, no release
};

// One copy of a layer being rendered sample by sample.
class LayerVoice {
public:
                        LayerVoice(const SynthLayer& layer, const Placement& place, std::uint32_t seed);
    // The next sample; false once the layer is over.
    bool                Next(float& sample);

private:
    float               Wave(float frequency);
    float               Envelope();
    float               Roughness();

    // Held by reference, so the layer must outlive the voice.
    const SynthLayer&   layer;
    Placement           place;
    // One stream feeds the wave, the pluck burst and the roughness, so adding or reordering a draw
    // changes the samples that follow.
    SynthNoise          noise;
    SynthFilter         filter;
    long                index = 0;
    float               attackSamples = 0.0f;
    float               decayFactor = 1.0f;
    // Carried from sample to sample and multiplied once in each Envelope call past the attack.
    float               decayLevel = 1.0f;
    long                holdSamples = -1;       // -1: no set length
    float               releaseSamples = 1.0f;
    float               glideSamples = 1.0f;
    float               sweepSamples = 1.0f;
    // Position within the cycle, 0 up to 1, rather than radians.
    float               phase = 0.0f;
    std::array<float, 6> partials{};
    std::vector<float>  pluck;
    std::size_t         pluckIndex = 0;
    float               roughFrom = 0.0f;
    float               roughTo = 0.0f;
    long                roughStep = 1;
};

// Turns the layer's times from seconds into samples, stretched to the clip. Attack, release, glide
// and sweep are kept to at least one sample because they are divided by later.
LayerVoice::LayerVoice(const SynthLayer& synthLayer, const Placement& placement, std::uint32_t seed)
    : layer(synthLayer), place(placement), noise(seed), filter(synthLayer.filter, synthLayer.resonance) {
    const float rate = static_cast<float>(SoundSynth::kSampleRate);
    const float stretch = place.stretch;
    attackSamples = std::max(layer.attack * stretch * rate, 1.0f);
    if (layer.decay > 0.0f) {
        decayFactor = std::exp(-kSixtyDb / (layer.decay * stretch * rate));
    }
    if (layer.length > 0.0f) {
        holdSamples = static_cast<long>(layer.length * stretch * rate);
    }
    releaseSamples = std::max(layer.release * stretch * rate, 1.0f);
    // The time a sweep spans, and a glide without a time of its own: the length if set, else the
    // decay, else the whole clip. clipSeconds is already stretched, so it is not multiplied again.
    const float lifetime = layer.length > 0.0f ? layer.length * stretch
                         : layer.decay > 0.0f  ? layer.decay * stretch
                                               : place.clipSeconds;
    glideSamples = std::max((layer.glide > 0.0f ? layer.glide * stretch : lifetime) * rate, 1.0f);
    sweepSamples = std::max(lifetime * rate, 1.0f);
    // Samples between two random levels: a rate of 30 gives 44100 / 30 = 1470. Rates below 1 count
    // as 1, which also avoids dividing by zero.
    roughStep = std::max(static_cast<long>(rate / std::max(layer.roughRate, 1.0f)), 1L);
    // Drawn ahead because the first Roughness call, at index 0, moves this value into roughFrom.
    roughTo = noise.Unit();
    if (layer.wave == SynthWave::Pluck) {
        // A burst of noise in a delay line one period long, smoothed a little at each pass.
        const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / (layer.freq * place.pitch)));
        // The delay's length sets the pitch: 440 Hz gives 100 whole samples, so 441 Hz in fact. At
        // least two are needed, as each sample is averaged with its neighbour.
        pluck.resize(period);
        for (float& value : pluck) {
            value = noise.Next();
        }
    }
    filter.SetCutoff(layer.cutoff, rate);
}

// Must run exactly once per sample, since it advances decayLevel. The level rises in a line from
// 0, then holds at 1 or decays, and past the set length a straight release is multiplied on top.
float LayerVoice::Envelope() {
    const float t = static_cast<float>(index);
    float level = 1.0f;
    if (t < attackSamples) {
        level = t / attackSamples;
    } else if (layer.decay > 0.0f) {
        decayLevel *= decayFactor;
        level = decayLevel;
    }
    if (holdSamples >= 0 && index > holdSamples && !place.endless) {
        level *= 1.0f - static_cast<float>(index - holdSamples) / releaseSamples;
    }
    return level;
}

// A gain between 1 - rough and 1, moving in straight lines from one random level to the next so
// that it never jumps.
float LayerVoice::Roughness() {
    if (layer.rough <= 0.0f) {
        return 1.0f;
    }
    const long step = index % roughStep;
    if (step == 0) {
        roughFrom = roughTo;
        roughTo = noise.Unit();
    }
    const float blend = static_cast<float>(step) / static_cast<float>(roughStep);
    return 1.0f - layer.rough * (roughFrom + (roughTo - roughFrom) * blend);
}

float LayerVoice::Wave(float frequency) {
    // Cycles per sample, capped at half a cycle, the highest frequency the sample rate can carry.
    const float step = std::min(frequency / static_cast<float>(SoundSynth::kSampleRate), 0.5f);
    float value = 0.0f;
    switch (layer.wave) {
        case SynthWave::Sine: value = std::sin(kTwoPi * phase); break;
        case SynthWave::Triangle: value = 1.0f - 4.0f * std::fabs(phase - 0.5f); break;
        case SynthWave::Saw: value = 2.0f * phase - 1.0f - PolyBlep(phase, step); break;
        case SynthWave::Square:
            // Two corners per cycle: the rise at the wrap, and the fall at phase 0.5, which the
            // half-cycle shift moves onto the wrap so the same correction fits with its sign
            // turned.
            value = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(Fraction(phase + 0.5f), step);
            break;
        case SynthWave::Noise: value = noise.Next(); break;
        // Reads the delay line and ignores `frequency`, so glides and vibrato do not bend a pluck;
        // its pitch is fixed in the constructor. The factor just under one half makes the string
        // lose a little on each pass even where neighbours are equal.
        case SynthWave::Pluck: {
            const std::size_t next = (pluckIndex + 1) % pluck.size();
            value = pluck[pluckIndex];
            pluck[pluckIndex] = 0.498f * (pluck[pluckIndex] + pluck[next]);
            pluckIndex = next;
            break;
        }
        case SynthWave::Metal:
            for (std::size_t partial = 0; partial < partials.size(); ++partial) {
                value += std::sin(kTwoPi * partials[partial]) * kMetalWeights[partial];
                partials[partial] = Fraction(partials[partial] + step * kMetalRatios[partial]);
            }
            // The weights add up to 3.15, so this holds the sum of the partials to about 1.1 at
            // most.
            value *= 0.35f;
            break;
        // Here `step` serves as a chance per sample: 20 Hz gives 20 / 44100, or about 20 pops in a
        // second of samples.
        case SynthWave::Crackle:
            // Pops at `freq` a second on average, loud enough to stand out once filtered.
            value = noise.Unit() < step ? noise.Next() * 4.0f : 0.0f;
            break;
    }
    phase = Fraction(phase + step);
    return value;
}

bool LayerVoice::Next(float& sample) {
    // The release reaches zero exactly here, so ending now keeps the level from going negative.
    if (holdSamples >= 0 && !place.endless && static_cast<float>(index - holdSamples) >= releaseSamples) {
        return false;
    }
    const float level = Envelope();
    // The attack is exempt because its first level is 0, which would end the voice before it
    // sounded. The threshold lies at 4/3 of the decay time: a 0.3 s decay stops about 0.4 s after
    // the attack.
    if (layer.decay > 0.0f && static_cast<float>(index) >= attackSamples && level < kSilent) {
        return false;
    }
    const float rate = static_cast<float>(SoundSynth::kSampleRate);
    const float t = static_cast<float>(index);
    float frequency = layer.freq * place.pitch;
    // The ratio is raised to the elapsed share, so a glide from 440 to 110 Hz passes 220 halfway.
    // As a ratio it also keeps the copy's pitch factor over the whole glide.
    if (layer.freqEnd > 0.0f) {
        frequency *= std::pow(layer.freqEnd / layer.freq, std::min(t / glideSamples, 1.0f));
    }
    if (layer.vibrato > 0.0f) {
        frequency *= std::exp2(layer.vibrato / 12.0f * std::sin(kTwoPi * layer.vibratoRate * t / rate));
    }
    // The tangent and power behind a new cutoff are costly, so a sweep moves in steps of 16
    // samples, under 0.4 ms.
    if (layer.cutoffEnd > 0.0f && index % kCutoffStep == 0) {
        filter.SetCutoff(layer.cutoff * std::pow(layer.cutoffEnd / layer.cutoff, std::min(t / sweepSamples, 1.0f)), rate);
    }
    float value = filter.Process(Wave(frequency));
    if (layer.tremolo > 0.0f) {
        // Swings between 1 and 1 - tremolo, starting from full gain.
        value *= 1.0f - layer.tremolo * (0.5f - 0.5f * std::cos(kTwoPi * layer.tremoloRate * t / rate));
    }
    sample = value * level * Roughness() * layer.gain * place.gain;
    ++index;
    return true;
}

// Such a layer never ends by itself: in a loop it needs the cross-fade, while in a one-shot the
// clip's end cuts it off.
bool IsSteadyBed(const SynthLayer& layer) {
    return layer.length == 0.0f && layer.decay == 0.0f;
}

// Adds one layer's copies into the clip. A loop's sounds ring on past its end into its start.
void AddLayer(const SynthLayer& layer, const Placement& base, std::uint32_t seed, std::vector<float>& out, bool wrap) {
    const auto frames = static_cast<long>(out.size());
    Placement place = base;
    for (int copy = 0; copy < std::max(layer.repeats, 1); ++copy) {
        // Start and spacing stretch together: start 0.1, every 0.2 and stretch 2 put the third
        // copy at (0.1 + 0.4) * 2 = 1 s, sample 44100.
        const float start = (layer.start + static_cast<float>(copy) * layer.every) * place.stretch;
        place.first = static_cast<long>(start * static_cast<float>(SoundSynth::kSampleRate));
        // The seed offset gives repeats different noise, so they do not sound like one sample
        // replayed.
        LayerVoice voice(layer, place, seed + static_cast<std::uint32_t>(copy) * 7919u);
        float sample = 0.0f;
        for (long at = place.first; voice.Next(sample); ++at) {
            if (at >= frames && !wrap) {
                break;
            }
            if (at >= 2 * frames) {
                break;                          // longer than a whole loop: the rest would pile up
            }
            // In a 1 s loop, a 0.3 s sound starting at 0.9 s puts its last 0.2 s over the loop's
            // beginning. Without wrap the index stays below `frames` and the remainder changes
            // nothing.
            out[static_cast<std::size_t>(at % frames)] += sample;
        }
        // Factors compound: with repeatPitch 1.1 the third copy plays at 1.21 times the first
        // one's pitch.
        place.pitch *= layer.repeatPitch;
        place.gain *= layer.repeatGain;
    }
}

// A loop's steady bed, rendered a little past the end and cross-faded back over its start.
void AddSteadyBed(const SynthLayer& layer, const Placement& base, std::uint32_t seed, std::vector<float>& out) {
    const std::size_t frames = out.size();
    // 2205 samples, or half of a very short clip. A one-sample clip gets no fade, and the division
    // by `fade` below is then never reached.
    const auto fade = std::min<std::size_t>(frames / 2, static_cast<std::size_t>(kLoopCrossfadeSeconds * SoundSynth::kSampleRate));
    Placement place = base;
    place.endless = true;
    LayerVoice voice(layer, place, seed);
    std::vector<float> bed(frames + fade);
    for (float& sample : bed) {
        // The result can be ignored, because a layer with neither length nor decay never reports
        // its end.
        voice.Next(sample);
    }
    for (std::size_t at = 0; at < frames; ++at) {
        float value = bed[at];
        if (at < fade) {
            // Equal power: the two ends are unrelated noise.
            const float blend = (static_cast<float>(at) + 0.5f) / static_cast<float>(fade) * (kTwoPi / 4.0f);
            // The first output sample is almost wholly bed[frames], the natural successor of
            // bed[frames - 1] on which the loop ends, so the seam is continuous. By the end of the
            // fade the bed's own start has taken over.
            value = bed[at] * std::sin(blend) + bed[frames + at] * std::cos(blend);
        }
        out[at] += value;
    }
}

// The RMS level of the loudest 10 ms, in windows of 441 samples that overlap by half. Measuring
// the loudest moment rather than the whole clip keeps trailing silence from making a short sound
// count as quiet. A shorter clip is a single window.
float LoudestWindow(const std::vector<float>& samples) {
    const auto window = std::min<std::size_t>(samples.size(), static_cast<std::size_t>(kLevelWindowSeconds * SoundSynth::kSampleRate));
    double loudest = 0.0;
    for (std::size_t at = 0; at + window <= samples.size(); at += std::max<std::size_t>(window / 2, 1)) {
        double energy = 0.0;
        for (std::size_t sample = at; sample < at + window; ++sample) {
            energy += static_cast<double>(samples[sample]) * samples[sample];
        }
        loudest = std::max(loudest, energy / static_cast<double>(window));
    }
    return static_cast<float>(std::sqrt(loudest));
}

// To the recipe's loudness; a spiky sound that would peak too high is kept just under full scale.
void Normalise(std::vector<float>& samples, float levelDb) {
    const float level = LoudestWindow(samples);
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    // Silence has no level to scale from and would divide by zero.
    if (level <= 0.0f || peak <= 0.0f) {
        return;
    }
    // For -20 dB the target is 0.1, so a level of 0.05 asks for a scale of 2; with a peak of 0.6
    // the ceiling allows only 0.891 / 0.6 = 1.485, and the smaller one wins.
    const float scale = std::min(std::pow(10.0f, levelDb / 20.0f) / level, kPeakCeiling / peak);
    for (float& sample : samples) {
        sample *= scale;
    }
}

}  // namespace

// The 32-bit FNV-1a hash. Going through unsigned char keeps bytes above 127 from being
// sign-extended on platforms where char is signed, so the hash is the same everywhere.
std::uint32_t SoundSynth::Seed(std::string_view clipName) {
    std::uint32_t hash = 2166136261u;
    for (const char c : clipName) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// A clip with its own recipe plays at the designed pitch. Any other takes a factor from its hash,
// from 0.92 up to just under 1.08; a remainder of 250 gives 0.96. The same name therefore keeps
// the same pitch.
std::vector<float> SoundSynth::Render(std::string_view clipName, float seconds) {
    const std::uint32_t seed = Seed(clipName);
    if (SoundRecipes::Find(clipName) != nullptr) {
        return Render(*SoundRecipes::Find(clipName), seconds, seed, 1.0f);
    }
    // Stand-ins of one kind differ a little in pitch, as two assets of a kind would.
    const float pitch = 1.0f + (static_cast<float>(seed % 1000) / 1000.0f - 0.5f) * 0.16f;
    return Render(SoundRecipes::ForClip(clipName), seconds, seed, pitch);
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe, float seconds, std::uint32_t seed, float pitch) {
    // Zero, negative, infinite and NaN lengths fall back to the recipe's own.
    const float length = std::isfinite(seconds) && seconds > 0.0f ? seconds : recipe.length;
    const auto frames = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(length * kSampleRate)));
    std::vector<float> samples(frames, 0.0f);
    // A 0.5 s recipe rendered to 1 s gets stretch 2: a 0.2 s decay lasts 0.4 s, while pitches stay
    // as designed.
    const Placement base{.stretch = recipe.length > 0.0f ? length / recipe.length : 1.0f, .clipSeconds = length, .pitch = pitch};
    std::uint32_t layerSeed = seed;
    for (const SynthLayer& layer : recipe.layers) {
        // Seeds follow layer order, so inserting a layer changes the noise of those after it,
        // while appending one leaves the earlier ones alone.
        layerSeed = layerSeed * 1664525u + 1013904223u;
        if (recipe.loop && IsSteadyBed(layer)) {
            AddSteadyBed(layer, base, layerSeed, samples);
        } else {
            AddLayer(layer, base, layerSeed, samples, recipe.loop);
        }
    }
    Normalise(samples, recipe.levelDb);
    // 220 samples, counted back from the last, which becomes exactly zero. A loop is left out
    // because a dip to silence would break its seam.
    if (!recipe.loop) {
        const auto fade = std::min<std::size_t>(frames, static_cast<std::size_t>(kTailFadeSeconds * kSampleRate));
        for (std::size_t at = 0; at < fade; ++at) {
            samples[frames - 1 - at] *= static_cast<float>(at) / static_cast<float>(fade);
        }
    }
    return samples;
}

}  // namespace platform
