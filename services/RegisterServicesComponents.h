#pragma once

namespace game {

// Makes the services' components that templates name known to the component registry.
void RegisterServicesComponents();

}  // namespace game
