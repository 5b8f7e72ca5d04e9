/*
 * Drives the mixer directly, without an engine: start voices, mix a stretch of samples, then
 * inspect the samples and the voice count. Time passes for a voice only as sound is mixed, so the
 * length of each Mix call acts as the clock. Clicks are caught by comparing the largest jump
 * between neighbouring samples with that of the steady tone.
 */
#include "platform/audio/SoundMixer.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/tests/SoundMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kRate = SoundSynth::kSampleRate;

SoundMixer::Samples Clip(const std::string& name, float seconds) {
    return std::make_shared<const std::vector<float>>(SoundSynth::Render(name, seconds));
}

// A steady tone at full scale, the harshest thing to stop or pause without a click.
SoundMixer::Samples Tone(float seconds, float hertz = 220.0f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t at = 0; at < samples.size(); ++at) {
        samples[at] = std::sin(6.2831853f * hertz * static_cast<float>(at) / kRate);
    }
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

// The left channel of so many seconds of mix.
std::vector<float> Mix(SoundMixer& mixer, float seconds) {
    // Two floats for each moment of sound, left then right, which is why Mix is told half the
    // vector's size and the left channel sits at the even indexes.
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * kRate));
    mixer.Mix(stereo.data(), static_cast<int>(stereo.size() / 2));
    std::vector<float> left(stereo.size() / 2);
    for (std::size_t at = 0; at < left.size(); ++at) {
        left[at] = stereo[2 * at];
    }
    return left;
}

// A smooth tone moves by a small bounded amount per sample, so a sudden cut shows up as a larger
// value. Fewer than two samples give 0.
float LargestStep(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (std::size_t at = 1; at < samples.size(); ++at) {
        largest = std::max(largest, std::fabs(samples[at] - samples[at - 1]));
    }
    return largest;
}

TEST(SoundMixerTest, AFightsWorthOfLoudSoundsStaysUnderTheCeiling) {
    SoundMixer mixer(kRate);
    const char* loud[] = {"Gun_RPG_Explosion", "Zombie_boomer_explosion", "Ingame_burst", "Gun_Shotgun", "Gun_Sniper",
                          "Bow_Explosion", "Zombie_charger_rush_hit", "Gun_Rifle"};
    for (int round = 0; round < 5; ++round) {
        for (const char* name : loud) {
            // The round number makes all 40 names different, such as Gun_Rifle0 and Gun_Rifle1, so
            // the limit on copies of one name does not refuse any of them.
            EXPECT_NE(mixer.Play(std::string(name) + std::to_string(round), Clip(name, 0.0f), {.volume = 1.0f}), 0u);
        }
    }
    const std::vector<float> mixed = Mix(mixer, 1.0f);
    EXPECT_LE(testing::Peak(mixed), SoundMixer::kCeiling + 1.0e-6f);
    EXPECT_GT(testing::Peak(mixed), 0.5f) << "loud, but held under the ceiling";
    EXPECT_LE(mixer.VoiceCount(), SoundMixer::kMaxVoices);
}

TEST(SoundMixerTest, CopiesOfOneClipStartedTogetherDoNotPileUp) {
    const SoundMixer::Samples hit = Clip("Gun_Hit_02", 0.2f);
    SoundMixer alone(kRate);
    alone.Play("Gun_Hit_02", hit, {});
    const float one = testing::Peak(Mix(alone, 0.2f));

    SoundMixer together(kRate);
    std::vector<AudioVoiceId> started;
    for (int pellet = 0; pellet < 5; ++pellet) {
        started.push_back(together.Play("Gun_Hit_02", hit, {}));
    }
    // Ids count up from 1 in a new mixer, and 0 means that the sound was not started.
    EXPECT_EQ(started, (std::vector<AudioVoiceId>{1, 2, 3, 0, 0})) << "past three copies nothing more starts";
    // Gains of 1, 0.5 and 0.25 would add up to 1.75 and pass; three copies at full gain would
    // reach 3.
    EXPECT_LT(testing::Peak(Mix(together, 0.2f)), one * 1.8f) << "halved each, not five times as loud";

    // With this, 0.3 seconds have been mixed, longer than the 0.2 second clip, so the name is
    // accepted again.
    Mix(together, 0.1f);
    EXPECT_NE(together.Play("Gun_Hit_02", hit, {}), 0u) << "a hit a moment later is a hit of its own";
}

TEST(SoundMixerTest, PitchSetsThePaceAndZeroHoldsTheVoiceStill) {
    struct Case {
        float           pitch;
        float           seconds;
        bool            over;
        const char*     why;
    };
    // The tone lasts 0.5 seconds divided by the pitch: 0.25 at pitch 2 and 1.0 at pitch 0.5. Pitch
    // 9 is held to 3, giving about 0.167 seconds, which the last two cases bracket at 0.2 and
    // 0.15; unclamped, it would be over after 0.056.
    const Case cases[] = {
        {1.0f, 0.55f, true, "a half-second clip is over after half a second"},
        {1.0f, 0.45f, false, "and not before"},
        {2.0f, 0.3f, true, "twice the pitch, twice the pace"},
        {0.5f, 0.9f, false, "half the pitch, half the pace"},
        {0.0f, 2.0f, false, "the game stopped: it waits"},
        {9.0f, 0.2f, true, "no faster than three times"},
        {9.0f, 0.15f, false, "three times at most"},
    };
    for (const Case& c : cases) {
        // A new mixer for each case, so a voice count of 0 can only mean that this case's tone has
        // ended.
        SoundMixer mixer(kRate);
        mixer.Play("tone", Tone(0.5f), {.pitch = c.pitch});
        const std::vector<float> mixed = Mix(mixer, c.seconds);
        EXPECT_EQ(mixer.VoiceCount() == 0, c.over) << c.why;
        if (c.pitch == 0.0f) {
            EXPECT_EQ(testing::Peak(mixed), 0.0f) << "a frozen voice is silent";
        }
    }
}

TEST(SoundMixerTest, PausingAndResumingFadeAndKeepThePlace) {
    SoundMixer mixer(kRate);
    const AudioVoiceId voice = mixer.Play("tone", Tone(2.0f), {.volume = 0.5f});
    // The yardstick for the fades below: a gain that slides adds little to the tone's own steps,
    // so 10 percent of slack is enough, while a hard cut near a crest would exceed it.
    const float stepWhilePlaying = LargestStep(Mix(mixer, 0.1f));

    mixer.SetPaused(voice, true);
    const std::vector<float> pausing = Mix(mixer, 0.1f);
    EXPECT_LE(LargestStep(pausing), stepWhilePlaying * 1.1f) << "no click on the way down";
    // Compared for exact zeros: the fade has to finish within the 0.1 seconds and leave nothing
    // behind.
    EXPECT_EQ(std::vector<float>(pausing.end() - 100, pausing.end()), std::vector<float>(100, 0.0f)) << "silent once down";
    EXPECT_EQ(mixer.VoiceCount(), 1) << "paused, not gone";

    // Pitch goes to 0 before the pause is lifted, so no sound slips out between the two calls.
    // Pause and pitch each hold the voice on their own, and both must be released before it is
    // heard.
    mixer.SetPitch(voice, 0.0f);
    mixer.SetPaused(voice, false);
    EXPECT_EQ(testing::Peak(Mix(mixer, 0.1f)), 0.0f) << "unpaused at pitch 0 it still waits";
    mixer.SetPitch(voice, 1.0f);
    const std::vector<float> resumed = Mix(mixer, 0.1f);
    EXPECT_LE(LargestStep(resumed), stepWhilePlaying * 1.1f) << "nor on the way up";
    EXPECT_GT(testing::Peak(resumed), 0.3f);

    mixer.Stop(voice);
    const std::vector<float> stopping = Mix(mixer, 0.05f);
    EXPECT_LE(LargestStep(stopping), stepWhilePlaying * 1.1f) << "a stop fades too";
    // The voice is dropped once its fade has been mixed, here within 0.05 seconds.
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(SoundMixerTest, VolumeChangesGlideAndBadValuesAreTamed) {
    SoundMixer mixer(kRate);
    const AudioVoiceId voice = mixer.Play("tone", Tone(1.0f), {.volume = 1.0f});
    const float stepAtFull = LargestStep(Mix(mixer, 0.05f));
    mixer.SetVolume(voice, 0.0f);
    EXPECT_LE(LargestStep(Mix(mixer, 0.05f)), stepAtFull * 1.1f);
    mixer.SetVolume(voice, std::nanf(""));
    mixer.SetPitch(voice, std::nanf(""));
    EXPECT_LT(testing::Peak(Mix(mixer, 0.05f)), 1.0e-4f) << "a volume that is not a number is silence";
    // Only 0.15 of the tone's 1.0 seconds have been mixed, so the voice must still exist, silent
    // or not. ASSERT ends the test if it does not, because front() needs a non-empty list.
    ASSERT_EQ(mixer.Voices().size(), 1u);
    EXPECT_EQ(mixer.Voices().front().pitch, 1.0f) << "a pitch that is not a number plays at normal pace";
    EXPECT_EQ(mixer.Play("nothing", nullptr, {}), 0u);
    EXPECT_EQ(mixer.Play("empty", std::make_shared<const std::vector<float>>(), {}), 0u);
}

}  // namespace
}  // namespace platform
