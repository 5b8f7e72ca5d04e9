#pragma once

#include "foundation/ui/LobbyMono.h"

namespace game {

// Base of the back-key closable panels of the consent scene. Like every popup it closes by
// running its close button's handlers unless it says otherwise.
class IntroMono : public LobbyMono {};

}  // namespace game
