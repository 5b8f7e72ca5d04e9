/*
 * Runs an engine frame by frame with a backend that keeps the mixed samples, then measures how
 * loud they are. The backend's ownership moves into the audio system and on to the engine, so the
 * fixture reads recordings through a plain pointer.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OfflineAudioBackend.h"
#include "platform/audio/tests/SoundMeasure.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Sources on an engine whose sound is mixed for real and kept, a frame's worth at a time.
struct OfflineAudioTest : ::testing::Test {
    Engine              engine{EngineSettings{.frameRate = 30.0f, .seed = 1}};
    OfflineAudioBackend* mixer = nullptr;

    void SetUp() override {
        auto backend = std::make_unique<OfflineAudioBackend>();
        // Taken before the move below, which leaves backend empty.
        mixer = backend.get();
        engine.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
    }
    // The loudness of what the frames run now mix.
    float Heard(int frames) {
        mixer->ClearRecording();
        engine.RunFrames(frames);
        return testing::LoudnessDb(mixer->Recording(), 2);
    }
};

TEST_F(OfflineAudioTest, EveryFrameMixesItsOwnTimeOfSound) {
    engine.RunFrames(30);
    // The recording holds left and right samples in turn, so half its size is the length: 30
    // frames at 30 a second.
    EXPECT_NEAR(static_cast<double>(mixer->Recording().size()) / 2.0, 44100.0, 2.0) << "one second, silent";
    EXPECT_EQ(testing::Peak(mixer->Recording()), 0.0f);

    AudioSource& speaker = engine.ActiveScene().CreateObject("Speaker").AddComponent<AudioSource>();
    speaker.SetClip(AudioClip::Create("Ingame_levelup", 1.5f));
    speaker.Play();
    EXPECT_GT(Heard(15), -20.0f);
    EXPECT_GT(Heard(15), -60.0f) << "its chord still rings";
    // One second of the 1.5 second clip has played; 20 more frames reach about 1.67 seconds, past
    // its end.
    engine.RunFrames(20);
    EXPECT_LT(Heard(30), -90.0f) << "a one-shot is over once its clip is";
}

TEST_F(OfflineAudioTest, StoppedGameTimeSilencesTheSourcesThatFollowIt) {
    AudioSource& steps = engine.ActiveScene().CreateObject("Steps").AddComponent<AudioSource>();
    steps.SetClip(AudioClip::Create("Player_Run", 0.6f));
    steps.SetLoop(true);
    steps.Play();
    struct Step {
        float           timeScale;
        bool            heard;
        const char*     why;
    };
    const Step script[] = {
        {1.0f, true, "walking"},
        {0.0f, false, "the pause panel stops the game: the steps stop with it"},
        {1.0f, true, "and walk on when it closes"},
    };
    for (const Step& step : script) {
        Time::SetTimeScale(step.timeScale);
        steps.SetPitch(0.9f * Time::TimeScale());   // as the player's animation driver sets it
        // These 0.1 seconds let the change of pitch settle; Heard then clears them from the
        // recording.
        engine.RunFrames(3);
        EXPECT_EQ(Heard(30) > -60.0f, step.heard) << step.why;
    }
    // A failed EXPECT does not leave the test, so the normal scale is put back either way.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace platform
