/*
 * Checks that sound settings and clips reach the SDL mixer. The fixture gives the engine an audio
 * system over that backend and starts two looping sources, music and an effect; a test flips a
 * switch, runs frames so that the change is passed on, and reads the mixer's voices by clip name.
 * The last test attaches a whole front end and checks that the shipped clips are prepared at the
 * start.
 */
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/SdlAudioBackend.h"
#include "platform/desktop/tests/TestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// The options' two switches as the game works them: effect sound sets the global effects volume
// (0 or 1), music pauses and resumes the music source. Under CTest SDL's dummy driver mixes.
struct OptionSoundTest : ::testing::Test {
    Engine              engine;
    // Borrowed: the backend is owned by the audio system inside the engine, so this must not be
    // used once the engine is gone.
    SdlAudioBackend*    mixer = nullptr;
    AudioSource*        music = nullptr;
    AudioSource*        shots = nullptr;

    void SetUp() override {
        std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create();
        // Taken before the backend is moved into the audio system. A cast of null gives null, so
        // this one check covers both a missing backend and one of another type.
        mixer = dynamic_cast<SdlAudioBackend*>(backend.get());
        if (mixer == nullptr) {
            GTEST_SKIP() << "no audio device, not even SDL's dummy one";
        }
        engine.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
        music = &Source("Music", "BGM_Ingame", AudioCategory::Music);
        shots = &Source("Gun", "Fire_Rifle", AudioCategory::Effect);
        engine.RunFrames(2);
    }
    // Looping keeps the source's voice in the mixer for the whole test, however many frames run.
    AudioSource& Source(const std::string& name, const std::string& clip, AudioCategory category) {
        AudioSource& source = engine.ActiveScene().CreateObject(name).AddComponent<AudioSource>();
        source.SetCategory(category);
        source.SetLoop(true);
        source.SetClip(AudioClip::Create(clip, 30.0f));
        source.Play();
        return source;
    }
    // Returns a copy of the first voice with that clip, so the result stays as it was when later
    // frames change the mixer; empty when there is none.
    std::optional<SoundMixer::VoiceState> Voice(const std::string& clip) const {
        for (const SoundMixer::VoiceState& voice : mixer->Voices()) {
            if (voice.clip == clip) {
                return voice;
            }
        }
        return std::nullopt;
    }
};

struct SwitchStep {
    const char*         why;
    std::function<void(OptionSoundTest&)> act;
    float               musicVolume;
    bool                musicPaused;
    float               effectVolume;
};

TEST_F(OptionSoundTest, TheSwitchesReachTheMixer) {
    // The steps add up on one fixture, and each row gives the whole state expected after it.
    // Effects are still at 0 in the "music off" row because the row before turned them down, and a
    // paused voice keeps its volume of 1.
    const SwitchStep steps[] = {
        {"both on", [](OptionSoundTest&) {}, 1.0f, false, 1.0f},
        {"effect sound off", [](OptionSoundTest&) { AudioSettings::SetEffectsVolume(0.0f); }, 1.0f, false, 0.0f},
        {"music off", [](OptionSoundTest& t) { t.music->Pause(); }, 1.0f, true, 0.0f},
        {"effect sound on", [](OptionSoundTest&) { AudioSettings::SetEffectsVolume(1.0f); }, 1.0f, true, 1.0f},
        {"music on", [](OptionSoundTest& t) { t.music->UnPause(); }, 1.0f, false, 1.0f},
        {"music volume down", [](OptionSoundTest&) { AudioSettings::SetMusicVolume(0.25f); }, 0.25f, false, 1.0f},
    };
    for (const SwitchStep& step : steps) {
        step.act(*this);
        engine.RunFrames(2);
        const std::optional<SoundMixer::VoiceState> bed = Voice("BGM_Ingame");
        const std::optional<SoundMixer::VoiceState> gun = Voice("Fire_Rifle");
        ASSERT_TRUE(bed && gun) << step.why;
        EXPECT_NEAR(bed->volume, step.musicVolume, 0.01f) << step.why;
        EXPECT_EQ(bed->paused, step.musicPaused) << step.why;
        EXPECT_NEAR(gun->volume, step.effectVolume, 0.01f) << step.why;
    }
}

TEST_F(OptionSoundTest, AnEffectStartedWhileEffectSoundIsOffIsSilent) {
    // Set before the source starts, so the new voice has to begin with this volume and not get it
    // from a later change.
    AudioSettings::SetEffectsVolume(0.0f);
    Source("Pickup", "Item_Pickup", AudioCategory::Effect);
    engine.RunFrames(1);
    const std::optional<SoundMixer::VoiceState> pickup = Voice("Item_Pickup");
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->volume, 0.0f);
    EXPECT_NEAR(Voice("BGM_Ingame")->volume, 1.0f, 0.01f) << "music is its own switch";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(DesktopFrontEndSoundTest, TheShippedClipsAreSynthesisedAtStart) {
    const std::filesystem::path previousRoot = Resources::Root();
    Resources::SetRoot(std::filesystem::path(std::getenv("GAME_DATA_DIR")) / "Resources");
    {
        Engine engine;
        DesktopOptions options = TestWindowOptions();
        options.audio = true;
        const std::unique_ptr<DesktopFrontEnd> frontEnd = DesktopFrontEnd::Attach(engine, options);
        AudioSystem* audio = engine.GetSystem<AudioSystem>();
        const auto* mixer = audio != nullptr ? dynamic_cast<const SdlAudioBackend*>(&audio->Backend()) : nullptr;
        if (!frontEnd || mixer == nullptr) {
            // The skip returns from the test, so the root must be restored here too. On the normal
            // path the block ends first, and the engine and front end are gone before the root
            // changes back.
            Resources::SetRoot(previousRoot);
            GTEST_SKIP() << "no window or no audio device";
        }
        const std::vector<AudioClip> clips = DesktopFrontEnd::ShippedClips();
        EXPECT_GT(clips.size(), 40u);
        const auto wave = std::find_if(clips.begin(), clips.end(), [](const AudioClip& clip) { return clip.Name() == "Ingame_wave"; });
        ASSERT_NE(wave, clips.end());
        EXPECT_EQ(wave->Length(), 2.0f) << "the length the game declares";
        EXPECT_EQ(mixer->PreparedCount(), static_cast<int>(clips.size()));
    }
    Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace platform
