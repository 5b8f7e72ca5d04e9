#pragma once

#include "platform/core/SceneTable.h"

namespace game {

// Build indices of the shipped scenes.
enum class BuildIndex {
    Consent = 0,
    Logo = 1,
    Lobby = 2,
    LobbyXmas = 3,
    IngameFromXmas = 4,
    Ingame = 5,
};

// Fills the engine's scene table: each build index builds its scene from "Scenes/<name>".
void                    RegisterGameScenes(platform::SceneTable& table);

}  // namespace game
