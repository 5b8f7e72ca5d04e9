#pragma once

#include <optional>

namespace platform {

// Places pictures on a texture page in shelves: each row as tall as its tallest picture, left
// to right, rows from the top. Nothing is ever taken back; a full page stays full.
class AtlasPacker {
public:
    struct Spot {
        int             x = 0;
        int             y = 0;
    };

                        AtlasPacker(int width, int height, int padding);

    // None when the picture does not fit what is left.
    std::optional<Spot> Insert(int width, int height);

private:
    int                 width;
    int                 height;
    int                 padding;
    int                 shelfTop = 0;
    int                 shelfHeight = 0;
    int                 cursor = 0;
};

}  // namespace platform
