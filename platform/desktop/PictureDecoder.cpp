/*
 * Reads the size from the header, has SDL_image decode the bytes from memory, converts the result
 * to RGBA and copies it into an Image, freeing each SDL surface once it is used up.
 */
#include "platform/desktop/PictureDecoder.h"

#include "platform/base/Log.h"
#include "platform/ui/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

Image PictureDecoder::Decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    const std::optional<PictureHeader::Size> size = PictureHeader::SizeOf(bytes);
    if (!size) {
        Log::Errorf("Picture '{}' is neither a PNG nor a JPEG file", name);
        return {};
    }
    if (size->width <= 0 || size->height <= 0 || size->width > kMaxSide || size->height > kMaxSide) {
        Log::Errorf("Picture '{}' is refused: {}x{} is larger than {} a side", name, size->width, size->height, kMaxSide);
        return {};
    }
    // The static initialiser runs once, on the first picture to get this far. Missing support only
    // warns, since the other format may still load.
    static const bool formats = [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) {
            Log::Warningf("SDL_image lacks PNG or JPEG support: {}", IMG_GetError());
        }
        return true;
    }();
    (void)formats;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over: SDL_image closes it even when loading fails, so it is not
    // closed here.
    SDL_Surface* loaded = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    if (loaded == nullptr) {
        Log::Errorf("Picture '{}' could not be decoded: {}", name, IMG_GetError());
        return {};
    }
    // Whatever the file's own pixel format, RGBA32 means bytes in the order R, G, B, A on any
    // platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Errorf("Picture '{}' could not be converted: {}", name, SDL_GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch can exceed the width * 4 bytes of pixels,
    // while the image's rows are packed.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.Pixels().data() + static_cast<std::size_t>(row) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform
