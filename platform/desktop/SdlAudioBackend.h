#pragma once

#include "platform/audio/MixingAudioBackend.h"

#include <cstdint>
#include <memory>

namespace platform {

// The game's own mix (every clip synthesised, pitch, ramps, limiter) played on SDL's audio
// device, which pulls frames from a thread of its own.
class SdlAudioBackend final : public MixingAudioBackend {
public:
    // A silent NullAudioBackend, with a log line, when no audio device opens.
    static std::unique_ptr<AudioBackend> Create();
                        ~SdlAudioBackend() override;

protected:
    void                Lock() const override;
    void                Unlock() const override;

private:
    explicit            SdlAudioBackend(std::uint32_t device);
    static void         Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t       device = 0;
};

}  // namespace platform
