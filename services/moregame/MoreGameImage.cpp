#include "services/moregame/MoreGameImage.h"

#include "platform/ui/UiPictures.h"

#include <array>
#include <cstring>

namespace game {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", then width and height as big-endian 32-bit numbers.
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeaderSize = 24;
constexpr std::uint32_t kMaxSide = 16384;

std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

}  // namespace

MoreGameImage MoreGameImage::Load(std::string name, std::span<const std::uint8_t> bytes, int provisionalWidth,
                                  int provisionalHeight) {
    MoreGameImage image{std::move(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()), provisionalWidth,
                        provisionalHeight};
    if (bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) == 0 &&
        std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        const std::uint32_t width = ReadBigEndian(bytes, kWidthOffset);
        const std::uint32_t height = ReadBigEndian(bytes, kWidthOffset + 4);
        if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) {
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
        }
    }
    // A texture widget showing the name shows the picture itself.
    platform::UiPictures::Set(image.name, bytes);
    return image;
}

}  // namespace game
