/*
 * Checks AudioSource timing, volume and lifetime through a NullAudioBackend, without real sound.
 * Frames are a fixed 0.1 s, so playback positions follow from counting frames. Started sounds are
 * read from the backend's records, and those still sounding from its voices. The last test leaves
 * the AudioSystem out to show what a source does by itself.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct AudioFixture : ::testing::Test {
    // Ten frames a second: RunFrames(5) moves a playing clip on by 0.5 s.
    Engine engine{EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = {}}};
    NullAudioBackend* backend = nullptr;
    AudioSystem* audio = nullptr;
    // Not a multiple of the 0.1 s frame, so the end falls clearly between the ninth frame and the
    // tenth.
    std::shared_ptr<const AudioClip> second = AudioClip::Create("Ingame_itemget", 0.95f);

    void SetUp() override {
        auto null = std::make_unique<NullAudioBackend>();
        backend = null.get();
        audio = &engine.AddSystem(std::make_unique<AudioSystem>(std::move(null)));
    }
    AudioSource& MakeSource(const char* name = "Speaker") {
        AudioSource& source = engine.ActiveScene().CreateObject(name).AddComponent<AudioSource>();
        // Setting the clip must start nothing by itself: tests that count records or expect
        // certain voice ids rely on their own Play being the first start.
        source.SetClip(second);
        return source;
    }
};

// One row of the timeline table. The frames after Play add up to framesStillPlaying + 2: one
// before the checked frames and one after them.
struct TimelineCase {
    const char* why;
    float       pitch;
    bool        loop;
    float       timeScale;
    int         framesStillPlaying;   // frames after the first one that still report playing
    bool        endsAfterThat;
};

class TimelineTable : public AudioFixture, public ::testing::WithParamInterface<TimelineCase> {};

// For the first row, 1 + 8 frames reach 0.9 s of a 0.95 s clip, which still plays, and the tenth
// frame passes its end. At pitch 2 the clip moves 0.2 s a frame: 0.8 s after four frames, over on
// the fifth.
TEST_P(TimelineTable, IsPlayingFollowsTheClipOnUnscaledTimeTimesPitch) {
    const TimelineCase& row = GetParam();
    AudioSource& source = MakeSource();
    source.SetPitch(row.pitch);
    source.SetLoop(row.loop);
    Time::SetTimeScale(row.timeScale);
    engine.RunFrame();
    source.Play();
    engine.RunFrame();
    for (int frame = 0; frame < row.framesStillPlaying; ++frame) {
        engine.RunFrame();
        ASSERT_TRUE(source.IsPlaying()) << row.why << " at frame " << frame;
    }
    engine.RunFrame();
    EXPECT_EQ(source.IsPlaying(), !row.endsAfterThat) << row.why;
}

// The two rows that never end run for 32 frames, 3.2 s, more than three times the clip's length.
INSTANTIATE_TEST_SUITE_P(Timeline, TimelineTable, ::testing::Values(
    TimelineCase{"a 0.95 s clip at pitch 1 ends on the tenth frame", 1.0f, false, 1.0f, 8, true},
    TimelineCase{"pitch 2 ends it on the fifth", 2.0f, false, 1.0f, 3, true},
    TimelineCase{"the game's time scale does not stop sound", 1.0f, false, 0.0f, 8, true},
    TimelineCase{"pitch 0 holds it", 0.0f, false, 1.0f, 30, false},
    TimelineCase{"a looping clip goes on", 1.0f, true, 1.0f, 30, false}));

TEST_F(AudioFixture, PauseHoldsTheTimelineAndStopEndsEverything) {
    AudioSource& source = MakeSource();
    source.Play();
    engine.RunFrames(5);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Two seconds, longer than the clip, so a timeline that ran on during the pause would be over
    // before UnPause.
    engine.RunFrames(20);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(backend->Voices().begin()->second.paused == false);
    // Adds a second voice beside the clip, so Stop has to end both kinds.
    source.PlayOneShot(AudioClip::Create("Gun_Hit_02", 0.3f));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Voices().empty());
}

// Three frames put the start at 0.3 s. The one-shot's scale multiplies the source's volume, 0.5 *
// 0.5 = 0.25, and records stand in the order of the starts.
TEST_F(AudioFixture, NullBackendRecordsWhatPlayedWithVolumeAndTime) {
    engine.RunFrames(3);
    AudioSource& source = MakeSource();
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(AudioClip::Create("Gun_Cri_Hit_01", 0.2f), 0.5f);
    ASSERT_EQ(backend->Records().size(), 2u);
    const NullAudioBackend::Record& first = backend->Records()[0];
    EXPECT_EQ(first.clipName, "Ingame_itemget");
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_NEAR(first.time, 0.3f, 1e-5f);
    EXPECT_FALSE(first.oneShot);
    const NullAudioBackend::Record& shot = backend->Records()[1];
    EXPECT_EQ(shot.clipName, "Gun_Cri_Hit_01");
    EXPECT_FLOAT_EQ(shot.volume, 0.25f);
    EXPECT_TRUE(shot.oneShot);
    EXPECT_EQ(source.Clip(), second) << "a one-shot leaves the clip alone";
}

// The setting is changed before the source exists, and no frame runs before the check, so the
// volume must be right from the very start of the voice.
TEST_F(AudioFixture, EffectsVolumeReachesSourcesMadeAfterTheChange) {
    AudioSettings::SetEffectsVolume(0.25f);
    AudioSource& late = MakeSource("Late");
    late.Play();
    EXPECT_FLOAT_EQ(backend->Records().back().volume, 0.25f);
    EXPECT_FLOAT_EQ(late.EffectiveVolume(), 0.25f);
}

TEST_F(AudioFixture, VolumeChangesReachPlayingVoicesByCategory) {
    AudioSource& effect = MakeSource("Effect");
    AudioSource& music = MakeSource("Music");
    music.SetCategory(AudioCategory::Music);
    effect.SetLoop(true);
    music.SetLoop(true);
    effect.Play();
    music.Play();
    // Ids count up from 1 in the order of the Play calls above, so swapping those calls would swap
    // the two.
    const AudioVoiceId effectVoice = 1;
    const AudioVoiceId musicVoice = 2;

    AudioSettings::SetEffectsVolume(0.5f);
    AudioSettings::SetMusicVolume(0.0f);
    AudioListener::SetVolume(0.5f);
    // Voices that already sound pick up new volumes during a frame. The effect ends at 0.5 * 0.5 =
    // 0.25 from its category and the listener, the music at 0.
    engine.RunFrame();
    ASSERT_NE(backend->FindVoice(effectVoice), nullptr);
    EXPECT_FLOAT_EQ(backend->FindVoice(effectVoice)->volume, 0.25f);
    EXPECT_FLOAT_EQ(backend->FindVoice(musicVoice)->volume, 0.0f);

    effect.SetMute(true);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(backend->FindVoice(effectVoice)->volume, 0.0f);
    EXPECT_TRUE(effect.IsPlaying()) << "muted still plays";
}

// Values are held to 0..1; a NaN leaves the former value in place and is logged.
TEST_F(AudioFixture, VolumesAreClampedAndNonNumbersIgnored) {
    LogCapture log;
    AudioSettings::SetEffectsVolume(2.0f);
    EXPECT_FLOAT_EQ(AudioSettings::EffectsVolume(), 1.0f);
    AudioSettings::SetMusicVolume(-1.0f);
    EXPECT_FLOAT_EQ(AudioSettings::MusicVolume(), 0.0f);
    AudioSettings::SetMusicVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(AudioSettings::MusicVolume(), 0.0f);
    EXPECT_TRUE(log.Contains("not a number"));
}

// Two starts beyond the cap add no voices. The source's own clip is never played, so IsPlaying is
// true through the one-shots alone, and 0.4 s of frames outlasts their 0.25 s.
TEST_F(AudioFixture, OneShotsOverlapUpToTheCapAndEndOnTheirOwn) {
    AudioSource& source = MakeSource();
    const auto shot = AudioClip::Create("Ingame_burst", 0.25f);
    for (int index = 0; index < AudioSource::kMaxOneShots + 2; ++index) {
        source.PlayOneShot(shot);
    }
    EXPECT_EQ(static_cast<int>(backend->Voices().size()), AudioSource::kMaxOneShots);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrames(4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Voices().empty());
}

TEST_F(AudioFixture, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
    GameObject& object = engine.ActiveScene().CreateObject("Music");
    // Inactive before the source is added, so that the clip is in place by the time the object
    // first wakes.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(second);
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "disabling stops it";
}

// Calls Play once from inside a frame's update. `source` has to be set before the first frame, as
// Update uses it without a check.
class StartsInUpdate : public Component {
public:
    AudioSource* source = nullptr;
    bool         started = false;

protected:
    void Update() override {
        if (!started) {
            started = true;
            source->Play();
        }
    }
};

// The frame in which Play is called does not count, so the position is 0 after it and 0.1 after
// the next. A Play between frames differs: the frame that follows counts in full.
TEST_F(AudioFixture, ASoundStartedDuringAFrameBeginsAdvancingOnTheNext) {
    // The trigger updates before the source, so the source sees the start frame itself.
    StartsInUpdate& trigger = engine.ActiveScene().CreateObject("Trigger").AddComponent<StartsInUpdate>();
    AudioSource& source = MakeSource();
    trigger.source = &source;
    engine.RunFrame();
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.0f);
    engine.RunFrame();
    EXPECT_NEAR(source.PlaybackTime(), 0.1f, 1e-5f);
}

// The timeline runs without a backend: the 0.5 s clip still plays at 0.3 s and is over by 0.6 s.
// With no system to hold it, the volume set here is dropped with a log line and reads back as 1.
TEST(AudioWithoutSystem, SourcesKeepTimeSilentlyAndSettingsReadOne) {
    Engine engine{EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = {}}};
    AudioSource& source = engine.ActiveScene().CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Create("Player_Run", 0.5f));
    source.Play();
    engine.RunFrames(3);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrames(3);
    EXPECT_FALSE(source.IsPlaying());
    LogCapture log;
    AudioSettings::SetEffectsVolume(0.1f);
    EXPECT_FLOAT_EQ(AudioSettings::EffectsVolume(), 1.0f);
    EXPECT_TRUE(log.Contains("without an AudioSystem"));
}

}  // namespace
}  // namespace platform
