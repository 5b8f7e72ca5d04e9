#pragma once

namespace game {

// Registers every lobby component that templates and scenes may name.
void                    RegisterLobbyComponents();

}  // namespace game
