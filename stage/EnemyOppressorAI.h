#pragma once

#include "stage/NpcAI.h"

namespace game {

// The shield bearer's AI: the common chase and attack, under a name of its own.
class EnemyOppressorAI final : public NpcAI {};

}  // namespace game
