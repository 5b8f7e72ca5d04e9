/*
 * Holds what pets share: their ability levels, the body they follow and their attack sound, while
 * derived classes supply Initialize and PetLevelUp. Awake fills the PetLinks slots, through which
 * other code can set the record and read or raise levels on a pet's object. SetAbility must come
 * before levels mean anything.
 */
#include "stage/pet/PetAI.h"

#include "combat/character/Character.h"
#include "combat/run/PetLinks.h"
#include "foundation/resource/ResourceMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "stage/EnemyMgr.h"
#include "stage/pet/PetAnimator.h"

namespace game {

int PetAI::Ability::GetValue(Value v) const {
    // The enum values are the slot numbers themselves, so reordering them would read other slots.
    return static_cast<int>(GetAbility(kPublic, static_cast<int>(v)));
}

void PetAI::ReadFields(const platform::FieldReader& fields) {
    fields.Read("targetTypeId", targetTypeId);
    fields.Read("attackSound", attackSound);
}

void PetAI::Awake() {
    ServePetLinks();
    nav = GetComponent<platform::NavMeshAgent>();
    audioSource = GetComponent<platform::AudioSource>();
    if (platform::AudioSource* emitter = audioSource.Get()) {
        emitter->SetVolume(platform::AudioSettings::EffectsVolume());
    }
}

void PetAI::Start() {
    petAnimator = GetComponentInChildren<PetAnimator>(true);
    // Filled only when empty, so a body that FollowBody set before Start is kept.
    if (!playerCharacter) {
        playerCharacter = EnemyMgr::PlayerTarget();
    }
}

// The slots only look the pet up on the object they are given, so any pet may fill them.
void PetAI::ServePetLinks() {
    PetLinks::setAbility = [](platform::GameObject& pet, const PetInfo& info) {
        if (PetAI* ai = Of(pet)) {
            ai->SetAbility(info);
        }
    };
    PetLinks::getLevel = [](const platform::GameObject& pet, int list, int slot) {
        const PetAI* ai = Of(pet);
        // An object without a pet reads as level 0, the same as a pet that has no abilities yet.
        return ai != nullptr ? ai->GetLevel(list, slot) : 0;
    };
    PetLinks::setLevel = [](platform::GameObject& pet, int list, int slot, int level) {
        if (PetAI* ai = Of(pet)) {
            ai->PetLevelUp(list, slot, level);
        }
    };
}

void PetAI::SetAbility(const PetInfo& info) {
    // Built before Initialize so that the derived pet can read its abilities there. A second call
    // replaces the old object, and pointers into it with it.
    ability = std::make_unique<Ability>(info);
    Initialize();
}

int PetAI::GetLevel(int type, int index) const {
    return ability ? ability->GetAbilityLevel(type, index) : 0;
}

PetAI* PetAI::Of(const platform::GameObject& object) {
    return object.GetComponent<PetAI>();
}

void PetAI::FollowBody(Character& body) {
    // Tested first because the search below needs a current engine.
    if (platform::Engine::CurrentOrNull() == nullptr) {
        return;
    }
    for (PetAI* pet : platform::Engine::Current().ActiveScene().FindObjectsOfType<PetAI>(true)) {
        pet->playerCharacter = &body;
    }
}

void PetAI::PlayAttackSound() const {
    platform::AudioSource* emitter = audioSource.Get();
    if (emitter == nullptr || attackSound.empty()) {
        return;
    }
    // The index relies on Range leaving out its upper bound: with three names it gives 0, 1 or 2.
    // The empty test above guarantees at least one name.
    const std::string& name = attackSound[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(attackSound.size())))];
    if (const auto clip = ResourceMgr::GetSound(name)) {
        emitter->PlayOneShot(clip);
    }
}

}  // namespace game
