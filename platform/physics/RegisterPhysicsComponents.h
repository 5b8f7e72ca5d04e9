#pragma once

namespace platform {

// Makes the physics components nameable in templates.
void                    RegisterPhysicsComponents();

}  // namespace platform
