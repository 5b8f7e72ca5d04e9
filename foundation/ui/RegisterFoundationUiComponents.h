#pragma once

namespace game {

// Registers the shared UI pieces (and the widget kit they build on) for templates.
void                    RegisterFoundationUiComponents();

}  // namespace game
