#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "stage/pet/PetAI.h"

namespace game {

class NpcCharacter;

// The pet that fights: it rests near the player, follows when the player walks off, and when
// enemies come within reach of the player it takes one (lowest pet order, then nearest to
// itself), runs to it and strikes it on a timer. It keeps that target until it dies or the
// player runs too far off. Distances are measured on the ground.
class PetAttackerAI : public PetAI {
public:
    static constexpr float kTurnDegreesPerSecond = 200.0f;
    static constexpr float kLeashSpeedFactor = 1.2f;
    static constexpr float kAnimationSpeedFactor = 0.3f;
    // The follow point is idleMinLength out and the agent only ever closes in on it, so a pet
    // that has come this near to it counts as arrived and rests.
    static constexpr float kIdleSettle = 0.2f;

    platform::Ref<NpcCharacter> targetEnemy;
    // Leash and search radius around the player.
    float               recognitionLength = 13.0f;
    // The pet heads for a point this far from the player, and comes to rest closer than this.
    float               idleMinLength = 3.0f;
    // A resting pet follows again once the player is farther than this.
    float               idleMaxLength = 6.0f;
    float               attackLength = 4.0f;
    float               attackSpeed = 7.0f;
    float               attackTime = 1.5f;
    float               attackTimeCheck = 0.0f;
    bool                isIdle = true;
    int                 damage = 0;

    // "recognitionLength", "idleMinLength", "idleMaxLength", "attackLength", "attackSpeed",
    // "attackTime", and PetAI's.
    void                ReadFields(const platform::FieldReader& fields) override;

    // A new level of slot 0 changes the damage of each hit.
    void                PetLevelUp(int type, int index, int level) override;
    // One strike per swing, when it begins, and only at a target within reach.
    void                AttackEvent(bool isAttack) override;

protected:
    void                Initialize() override;
    void                Update() override;

private:
    // The followed body died: the pet stops where it is.
    void                Halt();
    // The pet's destination for this frame.
    platform::Vector3   Leash(const Character& body, const platform::Vector3& followPoint);
    platform::Vector3   Fight(NpcCharacter& target);
    platform::Vector3   Follow(const Character& body, float distance, const platform::Vector3& followPoint);
    // The live enemy within reach of the player of the lowest pet order, nearest to the pet.
    NpcCharacter*       FindTarget(const platform::Vector3& centre) const;
    bool                InReach(const NpcCharacter& target) const;
    void                TurnTowards(const platform::Vector3& offset, float maxDegrees);
    // The agent's speed and the run animation's pace.
    void                MoveSpeed(float speed);
    void                SetStopped(bool stopped);
    void                SetStoppingDistance(float distance);
};

}  // namespace game
