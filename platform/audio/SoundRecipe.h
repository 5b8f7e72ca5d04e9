#pragma once

#include "platform/audio/SynthLayer.h"

#include <string>
#include <vector>

namespace platform {

// How one clip is made: its layers, the length they were designed for and how loud it is at its
// loudest (the RMS of its loudest 10 ms). A looping clip runs seamlessly from its end into its start.
struct SoundRecipe {
    std::string         name;
    float               length = 1.0f;          // seconds as designed
    float               levelDb = -18.0f;       // dBFS
    bool                loop = false;
    std::vector<SynthLayer> layers;
};

}  // namespace platform
