/*
 * Writes a PNG in memory as the signature followed by the IHDR, IDAT and IEND chunks, in that
 * order, each framed by the same helper.
 */
#include "platform/desktop/PngEncoder.h"

#include "platform/desktop/Image.h"

#include <zlib.h>

#include <array>
#include <string_view>

namespace platform {
namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Highest byte first, as PNG requires: 300 (0x12C) becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, not the type or the checksum, so IEND has length 0.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an offset, not a pointer, because the inserts may move the buffer.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> PngEncoder::Encode(const Image& image) {
    const auto width = static_cast<std::uint32_t>(image.Width());
    const auto height = static_cast<std::uint32_t>(image.Height());
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<std::uint8_t> header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);

    // Each row starts with its filter byte (0: none).
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    // One byte more per row for the filter: a 2x2 image has a stride of 8 and takes 18 bytes.
    raw.reserve((stride + 1) * height);
    for (std::size_t row = 0; row < height; ++row) {
        raw.push_back(0);
        const auto start = image.Pixels().begin() + static_cast<std::ptrdiff_t>(row * stride);
        raw.insert(raw.end(), start, start + static_cast<std::ptrdiff_t>(stride));
    }
    // compressBound gives the worst case. compress2 takes packedSize as the room available and
    // writes back the bytes used; without the resize the chunk would carry the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION);
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace platform
