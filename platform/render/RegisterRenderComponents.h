#pragma once

namespace platform {

// Makes the render components nameable in templates ("MeshRenderer", "Light", ...).
void                    RegisterRenderComponents();

}  // namespace platform
