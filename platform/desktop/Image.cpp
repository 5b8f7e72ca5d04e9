/*
 * Stores pictures as top-down RGBA bytes, converts to and from bottom-up coordinates, and writes
 * PNG files.
 */
#include "platform/desktop/Image.h"

#include "platform/base/Log.h"
#include "platform/desktop/PngEncoder.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace platform {

// Negative sizes become 0. The buffer is sized from the clamped members, which works because they
// are declared before pixels; 2 by 3 gives 24 bytes.
Image::Image(int imageWidth, int imageHeight)
    : width(std::max(imageWidth, 0)), height(std::max(imageHeight, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Color Image::PixelFromBottom(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::Clear();
    }
    // With a height of 4, y = 0 reads row 3, the last one stored.
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::size_t offset = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Color(pixels[offset] / 255.0f, pixels[offset + 1] / 255.0f, pixels[offset + 2] / 255.0f,
                 pixels[offset + 3] / 255.0f);
}

Image Image::FromBottomUpRows(int width, int height, const std::vector<std::uint8_t>& rows) {
    Image image(width, height);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // With too few bytes for the size, the image stays transparent black instead of reading past
    // the end.
    if (rows.size() < stride * static_cast<std::size_t>(image.height)) {
        return image;
    }
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.height); ++row) {
        std::memcpy(image.pixels.data() + row * stride, rows.data() + (static_cast<std::size_t>(image.height) - 1 - row) * stride,
                    stride);
    }
    return image;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    const std::vector<std::uint8_t> bytes = PngEncoder::Encode(*this);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this check covers it as well as the
    // write.
    if (!file) {
        Log::Errorf("Could not write the picture '{}'", path.string());
        return false;
    }
    return true;
}

}  // namespace platform
