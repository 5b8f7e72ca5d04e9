#pragma once

namespace game {


// Fills the slots through which the player, the ability manager and the wave director reach the
// HUD a layer up, and empties them when the HUD goes.
class HudLinks {
public:
    static void         Install();
    static void         Remove();
};

}  // namespace game
