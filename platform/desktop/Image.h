#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// An RGBA picture, 8 bits a channel, rows from the top. Screenshots and rasterised text.
class Image {
public:
                        Image() = default;
                        Image(int width, int height);     // transparent black

    int                 Width() const { return width; }
    int                 Height() const { return height; }
    bool                Empty() const { return width == 0 || height == 0; }
    std::vector<std::uint8_t>& Pixels() { return pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    // x from the left, y from the bottom, as screen points are; clear outside the picture.
    Color               PixelFromBottom(int x, int y) const;
    // Bottom-up rows, as GL reads them, turned into this image's top-down rows.
    static Image        FromBottomUpRows(int width, int height, const std::vector<std::uint8_t>& rows);
    // Logged and false when the file cannot be written.
    bool                SavePng(const std::filesystem::path& path) const;

private:
    int                 width = 0;
    int                 height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace platform
