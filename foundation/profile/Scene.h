#pragma once

namespace game {

// Build indices of the scenes the profile names. 0 is the consent scene, which has no value; the
// game scene exists as index 4 (from the Christmas lobby) and 5 (from the plain lobby), both
// reported as Ingame.
enum class Scene {
    Logo = 1,
    Lobby = 2,
    Lobby_X_MAS = 3,
    Ingame = 4,
};

}  // namespace game
