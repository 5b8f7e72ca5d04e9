#pragma once

namespace game {

// Makes every stage component that templates and scenes name known to the component registry;
// the app calls it once at start-up, after the combat components. Registering again is harmless.
void                    RegisterStageComponents();

}  // namespace game
