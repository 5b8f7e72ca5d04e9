/*
 * Play adds a voice, the setters only change its targets, and Mix moves each voice towards them
 * while summing it into the output. Stop just marks a voice; it stays in the list, fading, until
 * MixVoice reports it over and Mix removes it. Time is counted in mixed frames, so it stands still
 * between Mix calls. The sum is scaled by the headroom, then limited.
 */
#include "platform/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A time constant: the gain covers about 63 % of the way to its target in 4 ms.
constexpr float kRampSeconds = 0.004f;
// A silenced voice below this snaps to zero; from full volume that takes about 37 ms.
constexpr float kInaudible = 1.0e-4f;
constexpr float kFrozen = 0.01f;                // a pitch below this holds the voice still
constexpr float kHeadroom = 0.7f;               // -3 dB before the limiter
constexpr float kLookAheadSeconds = 0.0015f;
constexpr float kReleaseSeconds = 0.1f;

float ClampVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// The sign is dropped, so -1.5 plays forwards at 1.5; 5 becomes 3, and NaN or infinity becomes 1.
float ClampPitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(std::fabs(pitch), 0.0f, SoundMixer::kMaxPitch) : 1.0f;
}

}  // namespace

SoundMixer::SoundMixer(int rate)
    : sampleRate(rate),
      limiter(kCeiling, kLookAheadSeconds, kReleaseSeconds, rate),
      rampCoefficient(1.0f - std::exp(-1.0f / (kRampSeconds * static_cast<float>(rate)))) {
    voices.reserve(kMaxVoices * 2);
}

// The pointer holds only until the voice list next changes. Id 0, which Play returns for a refused
// voice, matches nothing.
SoundMixer::Voice* SoundMixer::Find(AudioVoiceId voice) {
    const auto found = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return found != voices.end() ? &*found : nullptr;
}

float SoundMixer::TogetherScale(const Samples& samples) const {
    const auto together = static_cast<std::int64_t>(kTogetherSeconds * static_cast<float>(sampleRate));
    int copies = 0;
    for (const Voice& voice : voices) {
        // Compares the buffers' addresses, not their contents or the clip's name.
        if (voice.samples == samples && !voice.stopping && clock - voice.startedAt < together) {
            ++copies;
        }
    }
    // In step, copies add up in amplitude: halve each further one, and stop at a few.
    return copies >= kMaxTogether ? 0.0f : std::pow(0.5f, static_cast<float>(copies));
}

// Marks at most one voice to fade, so the list itself may briefly hold more than kMaxVoices. Loops
// are never chosen; if only loops sound, nothing is stopped.
void SoundMixer::MakeRoom() {
    int sounding = 0;
    for (const Voice& voice : voices) {
        sounding += voice.stopping ? 0 : 1;
    }
    if (sounding < kMaxVoices) {
        return;
    }
    // The one-shot furthest through its clip goes first; it has the least left to say.
    Voice* oldest = nullptr;
    // Below zero so that a voice still at its first sample can be chosen.
    double oldestDone = -1.0;
    for (Voice& voice : voices) {
        if (voice.stopping || voice.loop) {
            continue;
        }
        const double done = voice.position / static_cast<double>(std::max<std::size_t>(voice.samples->size(), 1));
        if (done > oldestDone) {
            oldestDone = done;
            oldest = &voice;
        }
    }
    if (oldest != nullptr) {
        oldest->stopping = true;
    }
}

AudioVoiceId SoundMixer::Play(const std::string& clipName, Samples samples, const AudioVoiceParams& params) {
    // MixVoice reads a sample without checking the size, so an empty buffer must not become a
    // voice.
    if (!samples || samples->empty()) {
        return 0;
    }
    // Copies get 1, 0.5 and 0.25, and the fourth is refused. Decided before MakeRoom, so a refused
    // copy costs no other voice its place.
    const float scale = TogetherScale(samples);
    if (scale <= 0.0f) {
        return 0;
    }
    MakeRoom();
    Voice voice;
    voice.id = nextVoice++;
    voice.clip = clipName;
    voice.samples = std::move(samples);
    voice.startedAt = clock;
    voice.volume = ClampVolume(params.volume);
    voice.scale = scale;
    voice.pitch = ClampPitch(params.pitch);
    // An attack is the clip's own business; a voice started while the game stands still waits.
    voice.gain = voice.pitch > kFrozen ? voice.volume * scale : 0.0f;
    voice.lastPitch = voice.pitch > kFrozen ? voice.pitch : 1.0f;
    voice.loop = params.loop;
    voices.push_back(std::move(voice));
    return voices.back().id;
}

void SoundMixer::Stop(AudioVoiceId voice) {
    if (Voice* found = Find(voice)) {
        found->stopping = true;
    }
}

void SoundMixer::SetPaused(AudioVoiceId voice, bool paused) {
    if (Voice* found = Find(voice)) {
        found->paused = paused;
    }
}

void SoundMixer::SetVolume(AudioVoiceId voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->volume = ClampVolume(volume);
    }
}

void SoundMixer::SetPitch(AudioVoiceId voice, float pitch) {
    if (Voice* found = Find(voice)) {
        found->pitch = ClampPitch(pitch);
        if (found->pitch > kFrozen) {
            // Freezing leaves this at the last moving pitch, which carries the voice through its
            // fade.
            found->lastPitch = found->pitch;
        }
    }
}

bool SoundMixer::MixVoice(Voice& voice, float* out, int frames) {
    const std::vector<float>& samples = *voice.samples;
    const auto size = static_cast<double>(samples.size());
    const bool silenced = voice.stopping || voice.paused || voice.pitch <= kFrozen;
    const float target = silenced ? 0.0f : voice.volume * voice.scale;
    // Already faded out: a paused or frozen voice keeps its position for when it resumes, and a
    // stopping one is removed.
    if (silenced && voice.gain < kInaudible) {
        voice.gain = 0.0f;
        return !voice.stopping;                 // held still, or gone
    }
    const double step = voice.pitch > kFrozen ? voice.pitch : voice.lastPitch;
    for (int frame = 0; frame < frames; ++frame) {
        voice.gain += (target - voice.gain) * rampCoefficient;
        const auto at = static_cast<std::size_t>(voice.position);
        const float blend = static_cast<float>(voice.position - static_cast<double>(at));
        // The last sample blends into the first in a loop and into itself otherwise, so the read
        // stays in bounds.
        const std::size_t next = at + 1 < samples.size() ? at + 1 : (voice.loop ? 0 : at);
        const float value = (samples[at] + (samples[next] - samples[at]) * blend) * voice.gain;
        out[2 * frame] += value;
        out[2 * frame + 1] += value;
        voice.position += step;
        if (voice.position >= size) {
            if (!voice.loop) {
                return false;
            }
            // Keeps the overshoot, so the loop stays in time: in 100 samples, position 101 becomes
            // 1.
            voice.position = std::fmod(voice.position, size);
        }
        if (silenced && voice.gain < kInaudible) {
            voice.gain = 0.0f;
            return !voice.stopping;
        }
    }
    return true;
}

void SoundMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (std::size_t index = 0; index < voices.size();) {
        if (MixVoice(voices[index], out, frames)) {
            ++index;
            continue;
        }
        // The last voice fills the gap, so the index stays put to mix that one next. The order of
        // voices is not kept.
        voices[index] = std::move(voices.back());
        voices.pop_back();
    }
    for (int sample = 0; sample < 2 * frames; ++sample) {
        out[sample] *= kHeadroom;
    }
    // Runs even with no voices left, which lets the delayed tail out and the gain recover.
    limiter.Process(out, frames);
    clock += frames;
}

std::vector<SoundMixer::VoiceState> SoundMixer::Voices() const {
    std::vector<VoiceState> states;
    for (const Voice& voice : voices) {
        if (!voice.stopping) {
            // Reports the volume and pitch as set, not the gain heard during a ramp.
            states.push_back(VoiceState{voice.id, voice.clip, voice.volume, voice.pitch, voice.paused});
        }
    }
    return states;
}

}  // namespace platform
