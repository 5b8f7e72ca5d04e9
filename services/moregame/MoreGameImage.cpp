/*
 * Builds a picture record from a file's bytes and registers the same bytes with the UI, reading
 * the size from the header.
 */
#include "services/moregame/MoreGameImage.h"

#include "platform/ui/PictureHeader.h"
#include "platform/ui/UiPictures.h"

#include <optional>

namespace game {
namespace {

constexpr int kMaxSide = 16384;

}  // namespace

MoreGameImage MoreGameImage::Load(std::string name, std::span<const std::uint8_t> bytes, int provisionalWidth,
                                  int provisionalHeight) {
    // The bytes are copied, so the caller's buffer may go afterwards. From here on name is moved
    // from; use image.name.
    MoreGameImage image{std::move(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()), provisionalWidth,
                        provisionalHeight};
    const std::optional<platform::PictureHeader::Size> size = platform::PictureHeader::SizeOf(bytes);
    // Both sides are replaced or neither: a header of 20000 by 100 leaves the provisional size.
    if (size && size->width > 0 && size->height > 0 && size->width <= kMaxSide && size->height <= kMaxSide) {
        image.width = size->width;
        image.height = size->height;
    }
    // A texture widget showing the name shows the picture itself.
    platform::UiPictures::Set(image.name, bytes);
    return image;
}

}  // namespace game
