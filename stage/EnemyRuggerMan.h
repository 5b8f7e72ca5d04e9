#pragma once

#include "stage/NpcShortrange.h"

namespace game {

// The charger: a melee enemy whose rush knocks back whatever character it runs into.
class EnemyRuggerMan final : public NpcShortrange {
public:
    static constexpr float kBumpMoveLength = 0.3f;
    static constexpr float kBumpStunTime = 2.0f;

    // The rush touched something (a character, or scenery when target is null).
    void                onBump(Character* target);

protected:
    // The melee set-up, and the hit volume's enter reports to onBump.
    void                Start() override;
};

}  // namespace game
