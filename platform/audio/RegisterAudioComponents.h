#pragma once

namespace platform {

// Makes the audio components nameable in templates ("AudioSource", "AudioListener").
void                    RegisterAudioComponents();

}  // namespace platform
