/*
 * Opens an SDL audio device that pulls stereo float frames from the mixer, or falls back to a
 * NullAudioBackend when SDL's audio or the device fails to start. Create builds the object before
 * opening the device, because SDL needs its address as the callback's user data. Once unpaused,
 * SDL calls Fill for each buffer, and Lock and Unlock hold that callback off. A nonzero device
 * also stands for one reference on SDL's audio subsystem, which the destructor gives back.
 */
#include "platform/desktop/SdlAudioBackend.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynth.h"
#include "platform/base/Log.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr int kDeviceFrames = 1024;             // about 23 ms a buffer

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("No sound: {}", SDL_GetError());
        return std::make_unique<NullAudioBackend>();
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0));
    SDL_AudioSpec wanted{};
    wanted.freq = SoundSynth::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceFrames;
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // SDL converts to whatever the card wants, so the mixer always makes this format.
    backend->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (backend->device == 0) {
        Log::Warningf("No sound: the audio device did not open ({})", SDL_GetError());
        // The device is still 0, so this destructor skips its own quit and the one below balances
        // the init.
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    SDL_PauseAudioDevice(backend->device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t audioDevice) : device(audioDevice) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device != 0) {
        // Closing ends the callbacks, which hold a bare pointer to this object.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Lock() const {
    if (device != 0) {
        SDL_LockAudioDevice(device);
    }
}

void SdlAudioBackend::Unlock() const {
    if (device != 0) {
        SDL_UnlockAudioDevice(device);
    }
}

void SdlAudioBackend::Fill(void* self, std::uint8_t* stream, int bytes) {
    // SDL holds the device's lock around this call.
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A frame is two floats, 8 bytes: 8192 bytes ask for 1024 frames.
    backend->MixFrames(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace platform
