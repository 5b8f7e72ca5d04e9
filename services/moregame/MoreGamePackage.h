#pragma once

#include "services/moregame/MoreGameImage.h"

#include <string>

namespace game {

// One promoted game of the catalogue.
struct MoreGamePackage {
    std::string         aosPackage;
    std::string         iosAppID;
    std::string         imageURL;        // without its ".png"
    MoreGameImage       itemBGTexture;
};

}  // namespace game
