#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// A picture of the more-games panel as its file's bytes, which Load also hands the UI under the
// picture's name. The size is the picture's own when the bytes carry a PNG or JPEG header,
// else the provisional size the caller gave.
struct MoreGameImage {
    std::string         name;            // the cache file's name; what a texture widget shows
    std::vector<std::uint8_t> bytes;
    int                 width = 0;
    int                 height = 0;

    bool                IsSet() const { return !bytes.empty(); }

    static MoreGameImage Load(std::string name, std::span<const std::uint8_t> bytes, int provisionalWidth,
                              int provisionalHeight);
};

}  // namespace game
