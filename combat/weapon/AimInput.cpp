#include "combat/weapon/AimInput.h"

namespace game {

// A destroyed hub must never be reached through the installed slot.
AimInput::~AimInput() {
    Uninstall(*this);
}

}  // namespace game
