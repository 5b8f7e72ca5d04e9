#pragma once

namespace game {

// Points the lobby's more-games hooks at the more-games manager: the lobby's "more" button
// refreshes its catalogue and asks how many games it promotes.
void InstallMoreGameHooks();

}  // namespace game
