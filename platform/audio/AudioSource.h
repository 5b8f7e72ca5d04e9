#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioCategory.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

class AudioSystem;

// Plays clips on its object: one main clip (Play, Pause, Stop, loop) and overlapping one-shots.
// Playback runs on unscaled time times the pitch, as sound does in the engines the game was
// made for: a game that wants its sounds to slow with the game sets the pitch to the time
// scale. A non-looping clip stops by itself at its end. The heard volume is the source's volume
// times its category's global volume times the listener volume, followed every frame. Spatial
// position is ignored.
class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 8;
    static constexpr float kMaxPitch = 3.0f;    // a faster pitch plays at this pace

    // "clip" (a name for the AudioSystem's clips), "category" by name ("Music"), "volume",
    // "pitch", "loop", "mute", "playOnAwake", "spatialBlend".
    void                ReadFields(const FieldReader& fields) override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void                SetClip(std::shared_ptr<const AudioClip> value) { clip = std::move(value); }
    // Through the AudioSystem's clips; false when the name is unknown.
    bool                SetClip(std::string_view clipName);

    AudioCategory       Category() const { return category; }
    void                SetCategory(AudioCategory value) { category = value; }
    float               Volume() const { return volume; }
    void                SetVolume(float value);
    float               Pitch() const { return pitch; }
    void                SetPitch(float value) { pitch = value; }
    bool                Loop() const { return loop; }
    void                SetLoop(bool value) { loop = value; }
    bool                Mute() const { return mute; }
    void                SetMute(bool value) { mute = value; }
    bool                PlayOnAwake() const { return playOnAwake; }
    void                SetPlayOnAwake(bool value) { playOnAwake = value; }
    float               SpatialBlend() const { return spatialBlend; }
    void                SetSpatialBlend(float value) { spatialBlend = value; }

    // Plays the clip from its start (also when playing or paused).
    void                Play();
    void                Pause();
    void                UnPause();
    // Ends the clip and every one-shot.
    void                Stop();
    // Plays a clip over whatever plays, at volume × volumeScale; the clip field is untouched.
    void                PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    // True while the clip or a one-shot sounds; false while paused.
    bool                IsPlaying() const;
    bool                IsPaused() const { return paused; }
    // Seconds into the main clip.
    float               PlaybackTime() const { return main.position; }
    // What the listener hears at volume scale 1: 0 when muted.
    float               EffectiveVolume() const;

protected:
    void                OnEnable() override;
    void                OnDisable() override;
    void                OnDestroy() override;
    void                Update() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        AudioVoiceId    id = 0;
        float           position = 0.0f;
        float           volumeScale = 1.0f;
        std::int64_t    startFrame = -1;        // a voice does not advance in the frame it started
        bool            loop = false;
        bool            active = false;
    };

    void                StartVoice(Voice& voice, std::shared_ptr<const AudioClip> voiceClip, float volumeScale, bool voiceLoop, bool oneShot);
    void                EndVoice(Voice& voice);
    void                AdvanceVoice(Voice& voice, float seconds);
    template <typename Call> void ForEachActiveVoice(Call call);
    void                ApplyLevels();

    std::shared_ptr<const AudioClip> clip;
    Voice               main;
    std::array<Voice, kMaxOneShots> oneShots;
    AudioCategory       category = AudioCategory::Effect;
    float               volume = 1.0f;
    float               pitch = 1.0f;
    float               spatialBlend = 0.0f;
    float               appliedVolume = -1.0f;  // last levels given to the backend
    float               appliedPitch = -1.0f;
    bool                loop = false;
    bool                mute = false;
    bool                playOnAwake = true;
    bool                paused = false;
};

}  // namespace platform
