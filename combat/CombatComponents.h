#pragma once

namespace game {

// Makes every combat component that templates name known to the component registry; the app
// calls it once at start-up, after the platform's. Registering again is harmless.
void                    RegisterCombatComponents();

}  // namespace game
