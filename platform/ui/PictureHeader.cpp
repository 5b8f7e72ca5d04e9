/*
 * Tries the bytes as PNG, then as JPEG, and returns the first size found. The big-endian helpers
 * do not check bounds, so both readers test the length before they call them. A width or height of
 * zero is passed on as it stands, so callers that divide by it must check.
 */
#include "platform/ui/PictureHeader.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

int BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (bytes[at] << 8) | bytes[at + 1];
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened to unsigned 32 bits first; as a plain int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           std::uint32_t{bytes[at + 3]};
}

// Signature, the first chunk's length, "IHDR", then width and height.
std::optional<PictureHeader::Size> PngSize(std::span<const std::uint8_t> bytes) {
    // 24 bytes are 8 of signature, 4 of length, 4 of chunk type and 4 each for width and height.
    // The size test comes first so that memcmp stays inside the span.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    // Larger values would not fit the int fields of Size.
    if (width > 0x7fffffff || height > 0x7fffffff) {
        return std::nullopt;
    }
    return PictureHeader::Size{static_cast<int>(width), static_cast<int>(height)};
}

// Markers up to the first start-of-frame, which holds the height and the width.
std::optional<PictureHeader::Size> JpegSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {       // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {   // no length follows
            at += 2;
            continue;
        }
        const int length = BigEndian16(bytes, at + 2);
        // C4, C8 and CC lie in the same range but do not start a frame: they are Huffman tables, a
        // reserved code and arithmetic coding conditioning.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > bytes.size()) {
                return std::nullopt;
            }
            // After the two marker bytes and two length bytes comes one byte of precision, then
            // the height, then the width, hence the swapped offsets.
            return PictureHeader::Size{BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5)};
        }
        if (length < 2) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // ends at 20.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader::Size> PictureHeader::SizeOf(std::span<const std::uint8_t> bytes) {
    if (std::optional<Size> size = PngSize(bytes)) {
        return size;
    }
    return JpegSize(bytes);
}

}  // namespace platform
