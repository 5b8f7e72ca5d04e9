/*
 * Checks the clip registry alone, then UISoundPlayer against a NullAudioBackend that records each
 * start instead of sounding it. The fixture puts an AudioSystem into a bare Engine and registers
 * one clip for the tests to play by name.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Two of the five entries have both a name and a positive length; the other three are skipped with
// one log line each. A manifest that is an array instead of an object adds nothing.
TEST(AudioClipRegistry, LoadsTheManifestAndSkipsBrokenEntries) {
    AudioClipRegistry clips;
    LogCapture log;
    const int added = clips.LoadManifest(R"({"clips": [
        {"name": "Player_Run", "length": 0.6},
        {"name": "UI_charget", "length": 1.5},
        {"name": "", "length": 1},
        {"name": "NoLength"},
        {"name": "Negative", "length": -2}]})");
    EXPECT_EQ(added, 2);
    EXPECT_EQ(log.Lines().size(), 3u);
    ASSERT_NE(clips.Find("UI_charget"), nullptr);
    EXPECT_FLOAT_EQ(clips.Find("UI_charget")->Length(), 1.5f);
    EXPECT_EQ(clips.LoadManifest("[]"), 0);
}

// A second miss of the same name adds no log line. Earlier misses do not stick: once a placeholder
// length is set the name resolves, and later lookups return the same clip object.
TEST(AudioClipRegistry, UnknownNameIsLoggedOnceOrGetsAPlaceholder) {
    AudioClipRegistry clips;
    LogCapture log;
    EXPECT_EQ(clips.Find("Gun_Hit_02"), nullptr);
    EXPECT_EQ(clips.Find("Gun_Hit_02"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    clips.SetPlaceholderLength(0.5f);
    const auto placeholder = clips.Find("Gun_Hit_02");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FLOAT_EQ(placeholder->Length(), 0.5f);
    EXPECT_EQ(clips.Find("Gun_Hit_02"), placeholder);
}

struct UISoundFixture : ::testing::Test {
    Engine engine;
    NullAudioBackend* backend = nullptr;

    void SetUp() override {
        auto null = std::make_unique<NullAudioBackend>();
        // Taken before the move, as the AudioSystem then owns the backend; the pointer stays
        // usable while the engine holds the system.
        backend = null.get();
        audio = &engine.AddSystem(std::make_unique<AudioSystem>(std::move(null)));
        audio->Clips().Add(AudioClip::Create("Ingame_acider_melt", 1.0f));
    }
    AudioClipRegistry& Clips() { return audio->Clips(); }

    AudioSystem* audio = nullptr;
};

TEST_F(UISoundFixture, PlaysAOneShotOnTheListenerObject) {
    GameObject& camera = engine.ActiveScene().CreateObject("Main Camera");
    camera.AddComponent<AudioListener>();
    ASSERT_TRUE(UISoundPlayer::Play("Ingame_acider_melt", 0.5f));
    ASSERT_EQ(backend->Records().size(), 1u);
    EXPECT_EQ(backend->Records()[0].clipName, "Ingame_acider_melt");
    EXPECT_FLOAT_EQ(backend->Records()[0].volume, 0.5f);
    EXPECT_TRUE(backend->Records()[0].oneShot);
    ASSERT_NE(camera.GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(camera.GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(UISoundFixture, WithoutAListenerUsesAKeptObjectOfItsOwn) {
    ASSERT_TRUE(UISoundPlayer::Play("Ingame_acider_melt"));
    ASSERT_TRUE(UISoundPlayer::Play("Ingame_acider_melt"));
    EXPECT_EQ(backend->Records().size(), 2u);
    EXPECT_NE(engine.PersistentScene().Find("UISoundPlayer"), nullptr);
    // Two plays and still one root object shows that the second play found the source made by the
    // first.
    EXPECT_EQ(engine.PersistentScene().RootCount(), 1) << "one helper object, reused";
}

TEST_F(UISoundFixture, UnknownClipIsRefusedAndLogged) {
    LogCapture log;
    EXPECT_FALSE(UISoundPlayer::Play("Nope"));
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_TRUE(backend->Records().empty());
}

TEST_F(UISoundFixture, TheNullBackendKeepsOnlyTheLatestStartsHoweverLongItPlays) {
    Clips().Add(AudioClip::Create("Gun_Fire", 0.1f));
    const std::size_t plays = NullAudioBackend::kRecordLimit * 3 + 7;
    // Only the last play uses the other clip, so the check on back() can tell keeping the latest
    // records from keeping the earliest. No frame runs in between, so no one-shot ends by time and
    // the voice count rests on the source's cap.
    for (std::size_t i = 0; i < plays; ++i) {
        ASSERT_TRUE(UISoundPlayer::Play(i + 1 == plays ? "Gun_Fire" : "Ingame_acider_melt"));
    }
    EXPECT_EQ(backend->Records().size(), NullAudioBackend::kRecordLimit);
    EXPECT_EQ(backend->Records().back().clipName, "Gun_Fire") << "the latest start is kept";
    EXPECT_LE(backend->Voices().size(), static_cast<std::size_t>(AudioSource::kMaxOneShots)) << "a source has so many voices";
}

}  // namespace
}  // namespace platform
