#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Image;

// The smallest PNG writer that does the job: 8-bit RGBA, no filtering, one zlib stream.
class PngEncoder {
public:
    static std::vector<std::uint8_t> Encode(const Image& image);
};

}  // namespace platform
