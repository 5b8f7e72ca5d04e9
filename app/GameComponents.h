#pragma once

namespace game {

// Makes every component the shipped templates name known to the template loader.
void                    RegisterGameComponents();

}  // namespace game
