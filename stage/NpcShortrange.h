#pragma once

#include "stage/NpcCharacter.h"

namespace platform {
class BoxCollider;
}

namespace game {

class NpcAttackController;

// The melee enemy: an attack makes its hit volume live for the swing.
class NpcShortrange : public NpcCharacter {
public:
    platform::Ref<NpcAttackController> npcAttackController;
    // The shield in front of the body, on the shield bearer only.
    platform::Ref<platform::BoxCollider> shild;

    // The enemy fields, "npcAttackController" and "shild" (references into the template).
    void                ReadFields(const platform::FieldReader& fields) override;

    // The shield goes, the body dies, and the hit volume is off for good.
    void                Dead() override;
    void                AttackStart() override;
    void                AttackStop() override;

protected:
    // The hit volume reports to OnHit.
    void                Start() override;
};

}  // namespace game
