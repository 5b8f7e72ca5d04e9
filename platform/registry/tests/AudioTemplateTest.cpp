/*
 * Spawns AudioSource components from JSON and checks both what they store and what reaches the
 * audio backend. Clips are added to the audio system's library before spawning, because templates
 * refer to them by name. The fixture's backend records each play, which lets the first test
 * compare the volume actually sent with the one in the data. The second test keeps the source from
 * playing and reads its settings back.
 */
#include "platform/registry/tests/TemplateFixture.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// One template variation with the playback and log output it should lead to.
struct SourceCase {
    const char* why;
    const char* fields;
    bool        plays;            // on instantiation, through the backend
    float       heardVolume;      // what the backend was given
    const char* logged;           // "" when nothing should be logged
};

// The music volume is set to 0.5 before any row runs. The Music row therefore reaches the backend
// at 0.8 * 0.5 = 0.4, while the effect row stays at 1.0 because the music volume does not touch
// it.
TEST_F(TemplateFixture, AudioSourceTakesItsFieldsAndPlaysOnAwakeThroughTheBackend) {
    systems.audio.Clips().Add(AudioClip::Create("Bgm_Lobby", 30.0f));
    systems.audio.SetMusicVolume(0.5f);
    const SourceCase cases[] = {
        {"music that plays on awake, at its volume times the music volume",
         R"("clip": "Bgm_Lobby", "category": "Music", "volume": 0.8, "loop": true, "pitch": 1.5, "spatialBlend": 1)",
         true, 0.4f, ""},
        {"an effect at full volume", R"("clip": "Bgm_Lobby", "volume": 1)", true, 1.0f, ""},
        {"play on awake off", R"("clip": "Bgm_Lobby", "playOnAwake": false)", false, 0.0f, ""},
        {"muted still plays, silently", R"("clip": "Bgm_Lobby", "mute": true)", true, 0.0f, ""},
        {"volume above one is clamped", R"("clip": "Bgm_Lobby", "volume": 3)", true, 1.0f, ""},
        {"an unknown clip plays nothing", R"("clip": "Nope")", false, 0.0f, "Audio clip 'Nope' not found"},
    };
    for (const SourceCase& row : cases) {
        SCOPED_TRACE(row.why);
        // Records are cleared for each row, so the count below is 0 or 1 and index 0 belongs to
        // this row's source.
        backend->ClearRecords();
        LogCapture log;
        GameObject* object = Spawn(std::string(R"([{"type": "AudioSource", )") + row.fields + "}]");
        ASSERT_NE(object, nullptr);
        const AudioSource& source = *object->GetComponent<AudioSource>();
        EXPECT_EQ(source.IsPlaying(), row.plays);
        // This must be a fatal check: the lines below read the first record. A muted source also
        // counts as one play, recorded at volume 0.
        ASSERT_EQ(backend->Records().size(), row.plays ? 1u : 0u);
        if (row.plays) {
            EXPECT_EQ(backend->Records()[0].clipName, "Bgm_Lobby");
            EXPECT_FLOAT_EQ(backend->Records()[0].volume, row.heardVolume);
            EXPECT_EQ(backend->Records()[0].loop, source.Loop());
        }
        if (*row.logged != '\0') {
            EXPECT_TRUE(log.Contains(row.logged));
        } else {
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        }
        // The source is removed and a frame run before the next row, so sources do not pile up
        // from row to row.
        Object::Destroy(object);
        engine.RunFrame();
    }
}

// Two components share one template here, so this also shows that the listener is created beside
// the source.
TEST_F(TemplateFixture, AudioSourceSettingsAreKeptAsGiven) {
    systems.audio.Clips().Add(AudioClip::Create("Bgm_Lobby", 30.0f));
    GameObject* object = Spawn(R"([{"type": "AudioSource", "clip": "Bgm_Lobby", "category": "Music", "volume": 0.8,
                                     "pitch": 1.5, "loop": true, "mute": true, "playOnAwake": false, "spatialBlend": 1},
                                    {"type": "AudioListener"}])");
    ASSERT_NE(object, nullptr);
    const AudioSource& source = *object->GetComponent<AudioSource>();
    ASSERT_NE(source.Clip(), nullptr);
    EXPECT_EQ(source.Clip()->Name(), "Bgm_Lobby");
    EXPECT_EQ(source.Category(), AudioCategory::Music);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_TRUE(source.Loop());
    EXPECT_TRUE(source.Mute());
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 1.0f);
    EXPECT_NE(object->GetComponent<AudioListener>(), nullptr);
}

}  // namespace
}  // namespace platform
