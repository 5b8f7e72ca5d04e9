/*
 * Plays one looping clip in the lobby and flips the options panel's effect-sound switch twice,
 * reading the volume back from the mixer's voices. The class turns sound on by overriding
 * WithSound. Button presses go through UiTestDriver, and two frames run after each one before the
 * volume is read.
 */
#include "app/tests/DesktopRunFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/desktop/SdlAudioBackend.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

constexpr const char* kOptionButton = "UI Root/Lobby/MainUI/MainHide/btOption";
constexpr const char* kEffectSoundSwitch = "UI Root/Option/Frame/Sound/Switch";

class DesktopRunWithSoundTest : public DesktopRunFixture {
protected:
    bool WithSound() const override { return true; }
};

TEST_F(DesktopRunWithSoundTest, TheLobbysEffectSoundSwitchSilencesWhatTheMixerPlays) {
    // The cast gives null when the engine runs on another audio backend; that has no voices to
    // read, so the test skips instead of failing.
    auto* mixer = dynamic_cast<platform::SdlAudioBackend*>(&engine->GetSystem<platform::AudioSystem>()->Backend());
    if (mixer == nullptr) {
        GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    }
    OpenLobby();
    platform::AudioSource& gun = engine->ActiveScene().CreateObject("Gun").AddComponent<platform::AudioSource>();
    // Looping keeps the voice listed through all the readings; a one-shot could end before the
    // last.
    gun.SetLoop(true);
    ASSERT_TRUE(gun.SetClip("Gun_Minigun"));
    gun.Play();
    const auto heard = [mixer] {
        const std::vector<platform::SoundMixer::VoiceState> voices = mixer->Voices();
        const auto found = std::find_if(voices.begin(), voices.end(), [](const auto& voice) { return voice.clip == "Gun_Minigun"; });
        // A missing voice gives -1, which fails the check for 0 as well, so a dropped clip does
        // not pass for a silenced one.
        return found != voices.end() ? found->volume : -1.0f;
    };
    engine->RunFrames(2);
    EXPECT_NEAR(heard(), 1.0f, 0.01f);

    ASSERT_TRUE(platform::UiTestDriver::PressButton(kOptionButton));
    engine->RunFrames(2);
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kEffectSoundSwitch));
    engine->RunFrames(2);
    EXPECT_NEAR(heard(), 0.0f, 0.01f) << "effect sound off";
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kEffectSoundSwitch));
    engine->RunFrames(2);
    EXPECT_NEAR(heard(), 1.0f, 0.01f) << "and on again";
}

}  // namespace
}  // namespace game
