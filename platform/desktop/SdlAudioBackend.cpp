#include "platform/desktop/SdlAudioBackend.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/desktop/SoundSynth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace platform {

struct SdlAudioBackend::Sound {
    std::vector<std::int16_t> samples;          // the chunk points into these
    Mix_Chunk*          chunk = nullptr;
                        ~Sound() {
                            if (chunk != nullptr) {
                                Mix_FreeChunk(chunk);
                            }
                        }
};

std::unique_ptr<AudioBackend> SdlAudioBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("No sound: {}", SDL_GetError());
        return std::make_unique<NullAudioBackend>();
    }
    if (Mix_OpenAudio(SoundSynth::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warningf("No sound: the audio device did not open ({})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::SdlAudioBackend() : channelVoices(kChannels, 0), channelClips(kChannels) {}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::Sound& SdlAudioBackend::SoundFor(std::string_view name, float length) {
    if (const auto found = sounds.find(name); found != sounds.end()) {
        return *found->second;
    }
    auto sound = std::make_unique<Sound>();
    sound->samples = SoundSynth::Render(name, length);
    sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                     static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
    return *sounds.emplace(std::string(name), std::move(sound)).first->second;
}

void SdlAudioBackend::Prepare(const std::vector<std::string>& clipNames) {
    for (const std::string& name : clipNames) {
        SoundFor(name, 0.0f);
    }
}

int SdlAudioBackend::ChannelOf(AudioVoiceId voice) const {
    if (voice == 0) {
        return -1;
    }
    const auto found = std::find(channelVoices.begin(), channelVoices.end(), voice);
    if (found == channelVoices.end()) {
        return -1;
    }
    const int channel = static_cast<int>(found - channelVoices.begin());
    // A channel that finished by itself may since have been given to nobody.
    return Mix_Playing(channel) != 0 || Mix_Paused(channel) != 0 ? channel : -1;
}

AudioVoiceId SdlAudioBackend::Play(const AudioClip& clip, const AudioVoiceParams& params) {
    const Sound& sound = SoundFor(clip.Name(), clip.Length());
    if (sound.chunk == nullptr) {
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, sound.chunk, params.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return 0;                               // every channel busy: this one is not heard
    }
    Mix_Volume(channel, static_cast<int>(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    const AudioVoiceId voice = nextVoice++;
    channelVoices[static_cast<std::size_t>(channel)] = voice;
    channelClips[static_cast<std::size_t>(channel)] = clip.Name();
    return voice;
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoices[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlAudioBackend::SetPaused(AudioVoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void SdlAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
}

std::vector<SdlAudioBackend::VoiceState> SdlAudioBackend::Voices() const {
    std::vector<VoiceState> voices;
    for (std::size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (ChannelOf(channelVoices[channel]) < 0) {
            continue;
        }
        const int index = static_cast<int>(channel);
        voices.push_back(VoiceState{channelVoices[channel], channelClips[channel],
                                    static_cast<float>(Mix_Volume(index, -1)) / MIX_MAX_VOLUME, Mix_Paused(index) != 0});
    }
    return voices;
}

void SdlAudioBackend::SetPitch(AudioVoiceId voice, float pitch) {
    (void)voice;
    (void)pitch;
}

}  // namespace platform
