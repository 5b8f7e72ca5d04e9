#pragma once

#include "combat/ability/ObjectAbility.h"
#include "foundation/table/PetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioSource;
class GameObject;
class NavMeshAgent;
}  // namespace platform

namespace game {

class Character;
class PetAnimator;

// The pet's behaviour: it follows the player's body in play on its own agent and fights for it.
// The player manager builds the pet and hands it its record; the ability manager raises its
// levels. The combat layer reaches it through PetLinks, which the pet fills when it is made.
class PetAI : public platform::Component {
public:
    // The pet's numbers from its record.
    class Ability : public ObjectAbility {
    public:
        static constexpr int kPublic = 0;
        enum class Value { Default = 0, Special = 1 };

        explicit        Ability(const PetInfo& info) : ObjectAbility(info) {}

        // Public slot v at its current level, the fraction dropped.
        int             GetValue(Value v) const;
    };

    std::string         targetTypeId;
    std::vector<std::string> attackSound;
    platform::Ref<platform::NavMeshAgent> nav;
    platform::Ref<PetAnimator> petAnimator;
    // The body the pet follows: the player character, the mech while the player is in it.
    platform::Ref<Character> playerCharacter;
    platform::Ref<platform::AudioSource> audioSource;
    std::unique_ptr<Ability> ability;

    // "targetTypeId", "attackSound" (sound names).
    void                ReadFields(const platform::FieldReader& fields) override;

    // Builds the abilities from the record, all at level 0, and sets the pet up with them.
    void                SetAbility(const PetInfo& info);
    // A new level for one slot (list: innate or public); nothing before SetAbility.
    virtual void        PetLevelUp(int type, int index, int level) = 0;
    int                 GetLevel(int type, int index) const;
    // From the animation: an attack begins (true) or ends (false).
    virtual void        AttackEvent(bool isAttack) { (void)isAttack; }

    // The pet on an object, or null.
    static PetAI*       Of(const platform::GameObject& object);
    // The player's body in play changed (the mech swap): every pet follows the new one.
    static void         FollowBody(Character& body);

protected:
    void                Awake() override;
    void                Start() override;
    virtual void        Initialize() = 0;

    // One of attackSound at random, on the pet's own emitter.
    void                PlayAttackSound() const;

private:
    static void         ServePetLinks();
};

}  // namespace game
