#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/desktop/Image.h"
#include "platform/desktop/PngEncoder.h"
#include "platform/desktop/SdlAudioBackend.h"
#include "platform/desktop/SoundSynth.h"
#include "platform/desktop/TextRasterizer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

TEST(SoundSynthTest, ClipNamesPickTheirRecipe) {
    struct Case {
        const char*     name;
        SoundKind       kind;
    };
    const Case cases[] = {
        {"BGM_Ingame", SoundKind::Music},       {"Lobby_Music", SoundKind::Music},
        {"Player_LevelUp", SoundKind::LevelUp}, {"Wave_Start", SoundKind::WaveStart},
        {"UI_Click", SoundKind::Click},         {"Button", SoundKind::Click},
        {"Coin_Pick", SoundKind::Pickup},       {"Item_Get", SoundKind::Pickup},
        {"Enemy_Hit", SoundKind::Hit},          {"Explosion", SoundKind::Hit},
        {"Fire_Rifle", SoundKind::Shot},        {"Squirt_Gun", SoundKind::Shot},
        {"Footstep", SoundKind::Blip},          {"", SoundKind::Blip},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundSynth::Classify(c.name), c.kind) << c.name;
    }
}

float Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t index = from; index < std::min(to, samples.size()); ++index) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[index])));
    }
    return static_cast<float>(peak) / 32767.0f;
}

TEST(SoundSynthTest, EveryRecipeIsAudibleAndEndsQuietly) {
    for (const SoundKind kind : {SoundKind::Shot, SoundKind::Hit, SoundKind::Pickup, SoundKind::LevelUp, SoundKind::Click,
                                 SoundKind::WaveStart, SoundKind::Music, SoundKind::Blip}) {
        const std::vector<std::int16_t> samples = SoundSynth::Render(kind, 7);
        SCOPED_TRACE(static_cast<int>(kind));
        const auto frames = static_cast<std::size_t>(SoundSynth::Length(kind) * SoundSynth::kSampleRate);
        ASSERT_EQ(samples.size(), frames * 2) << "stereo frames for the whole length";
        EXPECT_GT(Peak(samples, 0, samples.size()), 0.1f);
        EXPECT_LT(Peak(samples, samples.size() - 20, samples.size()), 0.02f) << "no click at the end or the loop seam";
        EXPECT_LT(Peak(samples, 0, 4), 0.05f) << "nor at the start";
    }
}

TEST(SoundSynthTest, ClipLengthCutsEffectsButNotTheMusicLoop) {
    EXPECT_EQ(SoundSynth::Render(SoundKind::LevelUp, 1, 0.5f).size(), static_cast<std::size_t>(0.5f * SoundSynth::kSampleRate) * 2);
    EXPECT_EQ(SoundSynth::Render(SoundKind::Music, 1, 0.5f).size(),
              static_cast<std::size_t>(SoundSynth::kMusicLoopSeconds * SoundSynth::kSampleRate) * 2);
    EXPECT_NE(SoundSynth::Render("Fire_Rifle"), SoundSynth::Render("Fire_Shotgun")) << "names vary the sound";
    EXPECT_EQ(SoundSynth::Render("Fire_Rifle"), SoundSynth::Render("Fire_Rifle"));
}

// Under CTest SDL's dummy audio driver stands in for a sound card.
TEST(SdlAudioBackendTest, VoicesPlayStopAndAreForgottenOnceStopped) {
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create();
    auto* sdl = dynamic_cast<SdlAudioBackend*>(backend.get());
    if (sdl == nullptr) {
        GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    }
    const auto music = AudioClip::Create("BGM_Ingame", 60.0f);
    const auto shot = AudioClip::Create("Fire_Rifle", 0.5f);
    const AudioVoiceId bed = backend->Play(*music, AudioVoiceParams{.volume = 0.5f, .loop = true});
    const AudioVoiceId bang = backend->Play(*shot, AudioVoiceParams{.volume = 1.0f, .oneShot = true});
    EXPECT_NE(bed, 0u);
    EXPECT_NE(bang, 0u);
    EXPECT_NE(bed, bang);
    EXPECT_EQ(sdl->PreparedCount(), 2);
    backend->SetPaused(bed, true);
    backend->SetVolume(bed, 0.2f);
    backend->SetPitch(bed, 0.5f);
    backend->Stop(bed);
    backend->Stop(bed);
    backend->SetVolume(bed, 1.0f);
    sdl->Prepare({"UI_Click", "Fire_Rifle"});
    EXPECT_EQ(sdl->PreparedCount(), 3) << "a clip is made once";
}

TEST(SdlAudioBackendTest, NoDeviceFallsBackToSilence) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_TRUE(log.Contains("No sound"));
    EXPECT_NE(backend->Play(*AudioClip::Create("UI_Click", 0.1f), {}), 0u) << "the game carries on";
    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(PngEncoderTest, PixelsComeBackOutOfTheFile) {
    Image image(3, 2);
    for (std::size_t index = 0; index < image.Pixels().size(); ++index) {
        image.Pixels()[index] = static_cast<std::uint8_t>(index * 10);
    }
    const std::vector<std::uint8_t> png = PngEncoder::Encode(image);
    ASSERT_GT(png.size(), 8u + 25u + 12u + 12u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(BigEndian(png, 16), 3u);
    EXPECT_EQ(BigEndian(png, 20), 2u);
    // Chunks: IHDR at 8, then IDAT.
    const std::size_t idat = 8 + 12 + 13;
    ASSERT_EQ(std::memcmp(png.data() + idat + 4, "IDAT", 4), 0);
    const std::uint32_t length = BigEndian(png, idat);
    const uLong crc = crc32(0L, png.data() + idat + 4, length + 4);
    EXPECT_EQ(BigEndian(png, idat + 8 + length), static_cast<std::uint32_t>(crc));
    std::vector<std::uint8_t> raw(2 * (1 + 3 * 4));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, png.data() + idat + 8, length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    EXPECT_EQ(raw[0], 0) << "row filter byte";
    EXPECT_EQ(raw[1 + 5], image.Pixels()[5]);
    EXPECT_EQ(raw[13 + 1 + 11], image.Pixels()[12 + 11]) << "second row, last byte";
    EXPECT_EQ(std::memcmp(png.data() + png.size() - 8, "IEND", 4), 0);
}

TEST(ImageTest, PixelsAreAddressedFromTheBottomAsScreenPointsAre) {
    std::vector<std::uint8_t> rows(2 * 2 * 4, 0);
    rows[0] = 255;                              // GL's first row is the bottom one
    const Image image = Image::FromBottomUpRows(2, 2, rows);
    EXPECT_EQ(image.PixelFromBottom(0, 0).r, 1.0f);
    EXPECT_EQ(image.PixelFromBottom(0, 1).r, 0.0f);
    EXPECT_EQ(image.PixelFromBottom(5, 0), Color::Clear()) << "outside";
}

TEST(TextRasterizerTest, TextBecomesAPictureInANotoFont) {
    const std::optional<std::string> file = TextRasterizer::FindFontFile("Noto Sans");
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find("Noto"), std::string::npos) << *file;
    const std::unique_ptr<TextRasterizer> text = TextRasterizer::Create(24);
    ASSERT_NE(text, nullptr);
    const Image shortLabel = text->Render("Hi");
    const Image longLabel = text->Render("Hello, wide world");
    EXPECT_GT(shortLabel.Height(), 20);
    EXPECT_GT(longLabel.Width(), shortLabel.Width() * 3);
    int lit = 0;
    for (std::size_t index = 0; index < longLabel.Pixels().size(); index += 4) {
        lit += longLabel.Pixels()[index] > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 50) << "glyphs are drawn white";
    EXPECT_TRUE(text->Render("").Empty());
}

}  // namespace
}  // namespace platform
