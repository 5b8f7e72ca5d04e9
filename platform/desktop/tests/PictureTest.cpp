// Pictures that come as files: PNG and JPEG decoded into the UI's textures, a hostile file refused.
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/desktop/Image.h"
#include "platform/desktop/PictureDecoder.h"
#include "platform/desktop/PngEncoder.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/desktop/tests/TestWindow.h"
#include "platform/base/Log.h"
#include "platform/time/Clock.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/PictureHeader.h"
#include "platform/ui/UiPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

// The top-left quarter one colour, the rest another: a picture that shows which way round and
// which way up it is drawn.
Image TwoColours(int width, int height, const Color& corner, const Color& rest) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color& c = x < width / 2 && y < height / 2 ? corner : rest;
            // The row offset is worked out in size_t, and each pixel takes four bytes, rows
            // running from the top. In a picture 40 wide, pixel (5, 4) starts at byte (4 * 40 + 5)
            // * 4 = 660.
            std::uint8_t* pixel = image.Pixels().data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // The cast cuts off the fraction: 0.5 becomes 127, which reads back as about 0.498.
            // Comparisons therefore need a small tolerance even when the file format loses
            // nothing.
            pixel[0] = static_cast<std::uint8_t>(c.r * 255.0f);
            pixel[1] = static_cast<std::uint8_t>(c.g * 255.0f);
            pixel[2] = static_cast<std::uint8_t>(c.b * 255.0f);
            pixel[3] = 255;
        }
    }
    return image;
}

std::vector<std::uint8_t> Jpeg(const Image& image) {
    // The surface borrows the image's pixels and does not copy them, so the image has to outlive
    // it. SDL asks for a non-const pointer, hence the cast, though saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Pixels().data()), image.Width(),
                                                              image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> bytes(1 << 20);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 tells SDL_image to leave the stream open, because its position is still needed to
    // learn how many bytes were written.
    const bool saved = IMG_SaveJPG_RW(surface, out, 0, 95) == 0;
    // Trims the 1 MiB buffer to what was written. A failed save gives an empty vector, which the
    // decoder test checks for before it goes on.
    bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

// Rows count from the top here, unlike PixelFromBottom, which the window tests use. There is no
// bounds check, so callers make sure of the size first.
Color PixelAt(const Image& image, int x, int yFromTop) {
    const std::uint8_t* pixel = image.Pixels().data() + (static_cast<std::size_t>(yFromTop) * image.Width() + x) * 4;
    return Color(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f);
}

// Compares each colour channel by itself and leaves alpha out.
bool Near(const Color& a, const Color& b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

const Color kOrange(1.0f, 0.5f, 0.0f);
const Color kTeal(0.0f, 0.5f, 0.5f);

TEST(PictureDecoderTest, PngAndJpegFilesBecomeTheirPixels) {
    const Image source = TwoColours(40, 20, kOrange, kTeal);
    struct Case { const char* format; std::vector<std::uint8_t> bytes; float tolerance; };
    // PNG keeps every pixel, so only the rounding to bytes has to fit in 0.01. JPEG changes
    // colours a little and gets 0.08.
    const Case cases[] = {{"PNG", PngEncoder::Encode(source), 0.01f}, {"JPEG", Jpeg(source), 0.08f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_FALSE(c.bytes.empty());
        const std::optional<PictureHeader::Size> size = PictureHeader::SizeOf(c.bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 40);
        EXPECT_EQ(size->height, 20);
        const Image decoded = PictureDecoder::Decode(c.bytes, c.format);
        ASSERT_EQ(decoded.Width(), 40);
        ASSERT_EQ(decoded.Height(), 20);
        // The orange corner spans x 0 to 19 and y 0 to 9. The three samples lie inside it, to its
        // right and below it, so a picture mirrored or upside down fails.
        EXPECT_TRUE(Near(PixelAt(decoded, 5, 4), kOrange, c.tolerance));
        EXPECT_TRUE(Near(PixelAt(decoded, 35, 4), kTeal, c.tolerance));
        EXPECT_TRUE(Near(PixelAt(decoded, 5, 15), kTeal, c.tolerance));
    }
}

TEST(PictureDecoderTest, WhatIsNotAReadablePictureGivesNothingAndSaysWhy) {
    std::vector<std::uint8_t> huge = PngEncoder::Encode(TwoColours(4, 4, kOrange, kTeal));
    // In a PNG the width follows the 8-byte signature and the 4-byte length and 4-byte type of the
    // first chunk, which puts it at bytes 16 to 19, highest byte first.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;   // a width of 65536 in its header
    std::vector<std::uint8_t> cut = PngEncoder::Encode(TwoColours(16, 16, kOrange, kTeal));
    // The size fields end at byte 24 and survive the halving, so this case gets past the header
    // and fails on the pixel data.
    cut.resize(cut.size() / 2);
    const std::vector<std::uint8_t> jpegHeaderOnly{0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10};
    struct Case { const char* why; std::vector<std::uint8_t> bytes; const char* logged; };
    const Case cases[] = {
        {"text, not a picture", {'<', 'h', 't', 'm', 'l', '>'}, "neither a PNG nor a JPEG"},
        {"a header asking for a giant picture", huge, "refused"},
        {"a file cut short", cut, "could not be decoded"},
        {"a JPEG header with nothing after it", jpegHeaderOnly, "could not be decoded"},
        {"nothing at all", {}, "neither a PNG nor a JPEG"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message logged for one cannot satisfy the next.
        const LogCapture log;
        EXPECT_TRUE(PictureDecoder::Decode(c.bytes, "tile").Empty()) << c.why;
        EXPECT_TRUE(log.Contains(c.logged)) << c.why;
    }
}

// A picture set by name shows on the Texture widget of that name, the right way up.
struct PictureWindowTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopFrontEnd> frontEnd;
    UIRoot* uiRoot = nullptr;
    std::filesystem::path previousRoot;

    void SetUp() override {
        // Saved before anything can fail or skip: TearDown runs even then and puts this root back.
        previousRoot = Resources::Root();
        const char* data = std::getenv("GAME_DATA_DIR");
        ASSERT_NE(data, nullptr);
        Resources::SetRoot(std::filesystem::path(data) / "Resources");
        engine = std::make_unique<Engine>(EngineSettings{}, std::make_unique<SteadyClock>());
        frontEnd = DesktopFrontEnd::Attach(*engine, TestWindowOptions());
        if (!frontEnd) {
            GTEST_SKIP() << "no display to open a window on";
        }
        GameObject& root = engine->ActiveScene().CreateObject("UI Root");
        uiRoot = &root.AddComponent<UIRoot>();
        engine->ActiveScene().CreateObject("Camera", &root.GetTransform()).AddComponent<UICamera>();
    }
    void TearDown() override {
        UiPictures::Remove("tile.png");
        // The front end is attached to the engine and has to go first. After a skipped SetUp it is
        // null, and resetting it does nothing.
        frontEnd.reset();
        engine.reset();
        Resources::SetRoot(previousRoot);
    }
    // Reads the captured colour at a fraction of the widget's rectangle, counted from its left and
    // bottom edges. On a tile of 400 by 200, (0.2, 0.75) is 80 from the left and 150 from the
    // bottom, in the top left quarter.
    Color At(const Image& image, const Texture& widget, float fx, float fy) const {
        const Rect local = widget.LocalRect();
        const Vector3 world = widget.GetTransform().TransformPoint(
            Vector3(local.x + local.width * fx, local.y + local.height * fy, 0.0f));
        const Vector2 screen = uiRoot->WorldToScreen(world);
        return image.PixelFromBottom(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(PictureWindowTest, ATextureShowsThePictureOfItsNameAndItsLookWithoutOne) {
    Texture& tile = engine->ActiveScene().CreateObject("Tile", &uiRoot->GetTransform()).AddComponent<Texture>();
    tile.textureName = "tile.png";
    tile.SetDimensions(400, 200);
    // The picture has the tile's 2:1 shape, so its orange quarter fills the tile's top left
    // quarter.
    UiPictures::Set("tile.png", Jpeg(TwoColours(64, 32, kOrange, kTeal)));
    engine->RunFrame();
    Image image = frontEnd->CaptureFrame();
    EXPECT_TRUE(Near(At(image, tile, 0.2f, 0.75f), kOrange)) << "top left";
    EXPECT_TRUE(Near(At(image, tile, 0.8f, 0.75f), kTeal)) << "top right";
    EXPECT_TRUE(Near(At(image, tile, 0.2f, 0.25f), kTeal)) << "bottom left";
    EXPECT_EQ(frontEnd->Renderer().Ui()->PictureTextureCount(), 1);

    UiPictures::Set("tile.png", PngEncoder::Encode(TwoColours(8, 8, kTeal, kTeal)));
    // No frame is run after the new picture is set, so the capture itself has to pick it up. The
    // count staying at 1 shows that the old texture did not linger beside the new one.
    image = frontEnd->CaptureFrame();
    EXPECT_TRUE(Near(At(image, tile, 0.2f, 0.5f), kTeal)) << "a new picture under the name replaces the old";
    EXPECT_EQ(frontEnd->Renderer().Ui()->PictureTextureCount(), 1);

    UiPictures::Remove("tile.png");
    // The texture need not go at once: the count is read only after these 70 frames without the
    // picture.
    for (int frame = 0; frame < 70; ++frame) {
        engine->RunFrame();
    }
    image = frontEnd->CaptureFrame();
    EXPECT_FALSE(Near(At(image, tile, 0.2f, 0.5f), kTeal)) << "without its picture the name has its generated look";
    EXPECT_EQ(frontEnd->Renderer().Ui()->PictureTextureCount(), 0) << "the texture was let go";
}

}  // namespace
}  // namespace platform
