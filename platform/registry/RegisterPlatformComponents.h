#pragma once

namespace platform {

// Makes every data-visible platform component nameable in templates; registering again is
// harmless.
void                    RegisterPlatformComponents();

}  // namespace platform
