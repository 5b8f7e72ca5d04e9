#pragma once

#include "platform/core/SceneTable.h"

#include <string>
#include <vector>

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
// The template each build index builds its scene from, in build order.
std::vector<std::string> SceneTemplatePaths();
// One of the two lobbies, each with the same chance, as the logo scene and a run's end pick one.
BuildIndex              RandomLobby();
// The scene the game boots into: the consent scene, as every start passes consent and logo.
BuildIndex              BootScene();

}  // namespace game
