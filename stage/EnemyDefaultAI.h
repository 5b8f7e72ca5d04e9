#pragma once

#include "stage/NpcAI.h"

namespace game {

// The common chaser; picks random variants of its attack, move, hit and death animations.
class EnemyDefaultAI final : public NpcAI {
public:
    void                Initialize() override;
};

}  // namespace game
