#pragma once

#include "platform/core/Component.h"

namespace game {

// The base of everything the player can hold or pick up: weapons and drop items. The creation,
// start and per-frame steps are the component's own, and do nothing here.
class Item : public platform::Component {};

}  // namespace game
