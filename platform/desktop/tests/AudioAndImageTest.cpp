/*
 * Checks the desktop sound backend, the PNG encoder, the image addressing and the text rasterizer
 * through what they return. The sound tests use whatever SDL driver the environment names, and one
 * of them swaps that variable for its own run. The PNG test takes the file apart by hand with
 * zlib, so it does not depend on a decoder of the project. The text test needs a Noto Sans font
 * installed.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/desktop/Image.h"
#include "platform/desktop/PngEncoder.h"
#include "platform/desktop/SdlAudioBackend.h"
#include "platform/desktop/TextRasterizer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Under CTest SDL's dummy audio driver stands in for a sound card.
TEST(SdlAudioBackendTest, VoicesPlayStopAndAreForgottenOnceStopped) {
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create();
    auto* sdl = dynamic_cast<SdlAudioBackend*>(backend.get());
    // Create can also hand back the silent backend, which the cast tells apart.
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
    // The second stop and the volume change reach a voice already stopped; they only have to
    // return without harm.
    backend->Stop(bed);
    backend->SetVolume(bed, 1.0f);
    // Two clips are prepared by now, and only UI_Click is new, which makes three.
    sdl->Prepare({AudioClip("UI_Click", 0.1f), AudioClip("Fire_Rifle", 0.5f)});
    EXPECT_EQ(sdl->PreparedCount(), 3) << "a clip is made once";
}

TEST(SdlAudioBackendTest, NoDeviceFallsBackToSilence) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the pointer getenv returned; afterwards the pointer
    // serves only as a test for null.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_TRUE(log.Contains("No sound"));
    EXPECT_NE(backend->Play(*AudioClip::Create("UI_Click", 0.1f), {}), 0u) << "the game carries on";
    // The environment belongs to the whole process, so later tests need the old value back, or the
    // variable gone if it was not set.
    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// Reads four bytes, highest first, as PNG stores its numbers: 0, 0, 0, 3 gives 3. The caller makes
// sure at + 3 is within the data.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(PngEncoderTest, PixelsComeBackOutOfTheFile) {
    Image image(3, 2);
    for (std::size_t index = 0; index < image.Pixels().size(); ++index) {
        // The 24 bytes run from 0 to 230, so each is different and none wraps round.
        image.Pixels()[index] = static_cast<std::uint8_t>(index * 10);
    }
    const std::vector<std::uint8_t> png = PngEncoder::Encode(image);
    // Signature, the whole IHDR chunk, then the 12 bytes of length, type and checksum that IDAT
    // and IEND each carry.
    ASSERT_GT(png.size(), 8u + 25u + 12u + 12u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    // Width follows the 8 signature bytes, the chunk length and the chunk type; height comes 4
    // bytes later.
    EXPECT_EQ(BigEndian(png, 16), 3u);
    EXPECT_EQ(BigEndian(png, 20), 2u);
    // Chunks: IHDR at 8, then IDAT.
    const std::size_t idat = 8 + 12 + 13;
    ASSERT_EQ(std::memcmp(png.data() + idat + 4, "IDAT", 4), 0);
    const std::uint32_t length = BigEndian(png, idat);
    // The checksum covers the chunk's type and data but not its length, hence length + 4 from the
    // type onwards.
    const uLong crc = crc32(0L, png.data() + idat + 4, length + 4);
    EXPECT_EQ(BigEndian(png, idat + 8 + length), static_cast<std::uint32_t>(crc));
    // Two rows, each a filter byte and 3 pixels of 4 bytes: 26 in all.
    std::vector<std::uint8_t> raw(2 * (1 + 3 * 4));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, png.data() + idat + 8, length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    EXPECT_EQ(raw[0], 0) << "row filter byte";
    EXPECT_EQ(raw[1 + 5], image.Pixels()[5]);
    // Index 25, the last of the 26, against pixel byte 23.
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
    // 17 characters against 2; a factor of three leaves room for narrow letters.
    EXPECT_GT(longLabel.Width(), shortLabel.Width() * 3);
    int lit = 0;
    for (std::size_t index = 0; index < longLabel.Pixels().size(); index += 4) {
        // Looks at the red byte of each pixel; the threshold leaves out faint edge pixels.
        lit += longLabel.Pixels()[index] > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 50) << "glyphs are drawn white";
    EXPECT_TRUE(text->Render("").Empty());
}

}  // namespace
}  // namespace platform
