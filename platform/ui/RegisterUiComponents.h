#pragma once

namespace platform {

// Registers every widget kit component with the ComponentRegistry under its class name, so UI
// can be authored as templates. Safe to call more than once.
void                    RegisterUiComponents();

}  // namespace platform
