/*
 * Finds or makes the one AudioSource that interface sounds share, and starts one-shots on it. Play
 * by name looks the clip up and passes it to the other Play, which asks Source for the output. The
 * AudioSystem keeps the found source, so without a system nothing plays.
 */
#include "platform/audio/UISoundPlayer.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace platform {

AudioSource* UISoundPlayer::Source() {
    AudioSystem* system = AudioSystem::Current();
    if (system == nullptr) {
        return nullptr;
    }
    // A reference to the system's own slot, so the assignment below is remembered. Once the source
    // is destroyed, the next call searches again.
    Ref<AudioSource>& cached = system->UISource();
    if (cached.IsAlive()) {
        return cached.Get();
    }
    Engine& engine = Engine::Current();
    // The active scene's listener comes before a persistent one.
    AudioListener* listener = engine.ActiveScene().FindObjectOfType<AudioListener>();
    if (listener == nullptr) {
        listener = engine.PersistentScene().FindObjectOfType<AudioListener>();
    }
    GameObject& host = listener != nullptr ? listener->GetGameObject() : engine.PersistentScene().CreateObject("UISoundPlayer");
    AudioSource* source = host.GetComponent<AudioSource>();
    if (source == nullptr) {
        source = &host.AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    cached = Ref<AudioSource>(source);
    return source;
}

bool UISoundPlayer::Play(std::string_view clipName, float volumeScale) {
    AudioSystem* system = AudioSystem::Current();
    if (system == nullptr) {
        Log::Warningf("Interface sound '{}' without an AudioSystem; not played", clipName);
        return false;
    }
    return Play(system->Clips().Find(clipName), volumeScale);
}

bool UISoundPlayer::Play(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // An unknown name arrives here as null from the lookup above.
    if (!clip) {
        return false;
    }
    AudioSource* source = Source();
    if (source == nullptr) {
        Log::Warningf("Interface sound '{}' without an AudioSystem; not played", clip->Name());
        return false;
    }
    source->PlayOneShot(std::move(clip), volumeScale);
    return true;
}

}  // namespace platform
