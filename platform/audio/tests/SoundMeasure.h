#pragma once

#include "platform/audio/SoundSynth.h"
#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform::testing {

inline float Decibels(float level) {
    return 20.0f * std::log10(std::max(level, 1.0e-6f));
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

// How loud a sound is at its loudest: the RMS of its loudest 10 ms, in dBFS.
inline float LoudnessDb(const std::vector<float>& samples, std::size_t channels = 1) {
    const std::size_t window = 441 * channels;
    double loudest = 0.0;
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 2) {
        double energy = 0.0;
        for (std::size_t sample = at; sample < at + window; ++sample) {
            energy += static_cast<double>(samples[sample]) * samples[sample];
        }
        loudest = std::max(loudest, energy / static_cast<double>(window));
    }
    return Decibels(static_cast<float>(std::sqrt(loudest)));
}

// What an ear would tell a sound by: its energy in ten octave bands every 20 ms, relative to its
// loudest band and frame.
using SoundPrint = std::vector<std::array<float, 10>>;

inline SoundPrint PrintOf(const std::vector<float>& samples) {
    constexpr std::size_t kFrame = 882;
    std::array<SynthFilter, 10> bands;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        bands[band] = SynthFilter(SynthFilter::Kind::BandPass, 1.4f);
        bands[band].SetCutoff(40.0f * std::pow(2.0f, static_cast<float>(band)), static_cast<float>(SoundSynth::kSampleRate));
    }
    SoundPrint print;
    float loudest = -200.0f;
    for (std::size_t at = 0; at < samples.size(); at += kFrame) {
        std::array<double, 10> energy{};
        const std::size_t end = std::min(samples.size(), at + kFrame);
        for (std::size_t sample = at; sample < end; ++sample) {
            for (std::size_t band = 0; band < bands.size(); ++band) {
                const float value = bands[band].Process(samples[sample]);
                energy[band] += static_cast<double>(value) * value;
            }
        }
        std::array<float, 10> frame{};
        for (std::size_t band = 0; band < bands.size(); ++band) {
            frame[band] = 10.0f * std::log10(static_cast<float>(energy[band] / kFrame) + 1.0e-9f);
            loudest = std::max(loudest, frame[band]);
        }
        print.push_back(frame);
    }
    for (auto& frame : print) {
        for (float& value : frame) {
            value = std::max(value - loudest, -60.0f);
        }
    }
    return print;
}

// The mean difference of two prints in dB, over the longer one (silence past the shorter's end).
inline float PrintDistance(const SoundPrint& a, const SoundPrint& b) {
    const std::size_t frames = std::max(a.size(), b.size());
    double total = 0.0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t band = 0; band < 10; ++band) {
            const float left = frame < a.size() ? a[frame][band] : -60.0f;
            const float right = frame < b.size() ? b[frame][band] : -60.0f;
            total += std::fabs(left - right);
        }
    }
    return static_cast<float>(total / static_cast<double>(frames * 10));
}

// Samples where the wave jumps far more than it moves around them: what a listener hears as a
// click. A loop is read across its seam too.
inline int Clicks(const std::vector<float>& samples, bool loop) {
    const std::size_t count = samples.size();
    if (count < 1000) {
        return 0;
    }
    std::vector<float> steps(count, 0.0f);
    for (std::size_t at = 1; at < count; ++at) {
        steps[at] = std::fabs(samples[at] - samples[at - 1]);
    }
    steps[0] = loop ? std::fabs(samples[0] - samples[count - 1]) : 0.0f;
    constexpr std::size_t kAround = 220;
    int clicks = 0;
    for (std::size_t at = 0; at < count; ++at) {
        if (steps[at] < 0.002f) {
            continue;
        }
        double energy = 0.0;
        int counted = 0;
        for (std::size_t offset = 3; offset <= kAround; ++offset) {
            for (const std::size_t other : {(at + offset) % count, (at + count - offset) % count}) {
                if (loop || (other > at ? other - at : at - other) == offset) {
                    energy += static_cast<double>(steps[other]) * steps[other];
                    ++counted;
                }
            }
        }
        const float around = static_cast<float>(std::sqrt(energy / std::max(counted, 1)));
        clicks += steps[at] > 8.0f * around ? 1 : 0;
    }
    return clicks;
}

}  // namespace platform::testing
