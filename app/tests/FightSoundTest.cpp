// A run played by the autopilot with its helicopter called in, mixed for real and listened to
// afterwards: the loudest stretch of a fight must stay clean.
#include "app/Autopilot.h"
#include "app/GameScenes.h"
#include "app/HeadlessGame.h"
#include "combat/skill/SupportingFire.h"
#include "platform/audio/OfflineAudioBackend.h"
#include "platform/audio/SoundMixer.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/tests/SoundMeasure.h"
#include "platform/core/Engine.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// The real mix, with every start written down on its way in.
class TappedMix final : public platform::AudioBackend {
public:
    // One call of Play: the name and length are what Heard needs to render the clip again, the
    // volume is the one it started with.
    struct Start {
        std::string     clip;
        float           length = 0.0f;
        float           volume = 0.0f;
    };

    platform::OfflineAudioBackend mix;
    std::vector<Start>  starts;

    // Notes the start, then hands back the inner mix's own voice id, so the later calls can pass
    // their ids straight through. A volume changed afterwards by SetVolume is not noted.
    platform::AudioVoiceId Play(const platform::AudioClip& clip, const platform::AudioVoiceParams& params) override {
        starts.push_back({clip.Name(), clip.Length(), params.volume});
        return mix.Play(clip, params);
    }
    void Stop(platform::AudioVoiceId voice) override { mix.Stop(voice); }
    void SetPaused(platform::AudioVoiceId voice, bool paused) override { mix.SetPaused(voice, paused); }
    void SetVolume(platform::AudioVoiceId voice, float volume) override { mix.SetVolume(voice, volume); }
    void SetPitch(platform::AudioVoiceId voice, float pitch) override { mix.SetPitch(voice, pitch); }
    void Advance(float seconds) override { mix.Advance(seconds); }

    // The loudest any start of the clip was heard, in dBFS: its own loudness at its volume.
    float Heard(const std::string& clip) const {
        // The floor doubles as the answer for a clip that never started, which the rifle check in
        // the test relies on.
        float loudest = -200.0f;
        for (const Start& start : starts) {
            if (start.clip == clip) {
                // Decibels add where amplitudes multiply: a clip of -20 dB started at volume 0.5
                // counts as about -26 dB.
                const float own = platform::testing::LoudnessDb(platform::SoundSynth::Render(start.clip, start.length));
                loudest = std::max(loudest, own + platform::testing::Decibels(start.volume));
            }
        }
        return loudest;
    }
    bool Started(const std::string& clip) const {
        return std::any_of(starts.begin(), starts.end(), [&clip](const Start& start) { return start.clip == clip; });
    }
};

constexpr std::uint32_t kHelicopterSeed = 5;    // its autopilot buys the supporting fire
constexpr double kLimit = 240.0;

TEST(FightSoundTest, TheHelicoptersPassMixesCleanAndAPauseStopsTheFootsteps) {
    const platform::ScopedDataFolder folder;
    auto tap = std::make_unique<TappedMix>();
    // Taken before the pointer is moved into the game. The move leaves the object where it is, so
    // the reference holds as long as the game keeps its backend.
    TappedMix& mix = *tap;
    HeadlessGame game(kHelicopterSeed, 30.0f, std::move(tap));
    platform::Engine& engine = game.Engine();
    Autopilot pilot(kHelicopterSeed);
    // A run can take place in either of two scenes, so both build indices count.
    const auto inRun = [&engine] {
        const int scene = engine.ActiveScene().BuildIndex();
        return scene == static_cast<int>(BuildIndex::Ingame) || scene == static_cast<int>(BuildIndex::IngameFromXmas);
    };
    const auto helicopterOut = [&engine, &inRun] { return inRun() && engine.ActiveScene().FindObjectOfType<SupportingFire>() != nullptr; };

    bool recording = false;
    bool helicopterSeen = false;
    // Three ways out: the time limit, a pilot that has finished, or the break once the helicopter
    // has come and gone. The asserts after the loop sort out which it was.
    while (engine.GetTime().unscaledTime < kLimit && !pilot.IsDone()) {
        engine.RunFrame();
        pilot.Step(engine);
        // Happens once, on the first frame seen in a run. Samples and starts are dropped together
        // so that both describe the same stretch.
        if (inRun() && !recording) {
            mix.mix.ClearRecording();           // the fight alone
            mix.starts.clear();
            recording = true;
        }
        helicopterSeen = helicopterSeen || helicopterOut();
        // helicopterSeen stays true once set, so this fires on the first frame without the
        // helicopter. Leaving the run also ends the loop here, which is why inRun is asserted
        // afterwards.
        if (helicopterSeen && !helicopterOut()) {
            break;                              // its pass is over
        }
    }
    ASSERT_TRUE(helicopterSeen) << "the autopilot called the helicopter in";
    ASSERT_TRUE(inRun()) << "the player lived through the pass";
    ASSERT_TRUE(mix.Started("Helicopter_Engine")) << "its engine was heard";
    ASSERT_TRUE(mix.Started("BGM_Ingame"));

    const std::vector<float>& heard = mix.mix.Recording();
    // 2 x 44100 x 10 is 882,000 recorded values.
    ASSERT_GT(heard.size(), 2u * 44100u * 10u) << "ten seconds of fight at least";
    EXPECT_LE(platform::testing::Peak(heard), platform::SoundMixer::kCeiling + 1.0e-6f) << "never clipped";
    const std::vector<float>& gains = mix.mix.LimiterGains();
    // A gain below 0.5 means the limiter cut the signal by more than half, about 6 dB. Fewer than
    // 2% may be so: of 1,000,000 gains, at most 19,999.
    const auto squeezed = std::count_if(gains.begin(), gains.end(), [](float gain) { return gain < 0.5f; });
    EXPECT_LT(static_cast<double>(squeezed), 0.02 * static_cast<double>(gains.size()))
        << "the limiter only catches the odd peak; the levels leave headroom";

    const float shot = mix.Heard("Gun_Rifle");
    EXPECT_GT(shot, -200.0f) << "the player fired";
    for (const char* hit : {"Gun_Hit_02", "Gun_Cri_Hit_01"}) {
        // Which hit sounds occur depends on the run, so one that never started is left out of the
        // comparison.
        if (mix.Started(hit)) {
            EXPECT_GT(shot, mix.Heard(hit)) << "the shot is louder than " << hit;
        }
    }
    EXPECT_GT(mix.Heard("Helicopter_Engine"), mix.Heard("Player_Run")) << "the engine over the footsteps";

    // Walking into the pause panel: the footsteps follow the stopped game.
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/HUD/PauseButton"));
    engine.RunFrames(3);
    // Confirms that the press really stopped the game before the voices are judged by it.
    ASSERT_EQ(platform::Time::TimeScale(), 0.0f);
    for (const platform::SoundMixer::VoiceState& voice : mix.mix.Voices()) {
        if (voice.clip == "Player_Run") {
            EXPECT_EQ(voice.pitch, 0.0f) << "the steps stand still with the game";
        }
    }
}

}  // namespace
}  // namespace game
