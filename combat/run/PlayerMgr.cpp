#include "combat/run/PlayerMgr.h"

#include "combat/input/JoystickController.h"
#include "combat/player/AlternativeCharacter.h"
#include "combat/player/MechSwap.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/run/PetLinks.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <string>
#include <vector>

namespace game {

void PlayerMgr::Awake() {
    _instance = platform::Ref<PlayerMgr>(this);
    GameDataMgr::LoadData();
}

AlternativeCharacter* PlayerMgr::alternativeCharacter() const {
    const MechSwap* swap = MechSwap::_instance.Get();
    return swap != nullptr ? swap->alternativeCharacter() : nullptr;
}

void PlayerMgr::CreateCharcter(std::string_view skinName, bool isParent) {
    if (PlayerCharacter* old = playerCharacter.Get()) {
        platform::Object::Destroy(&old->GetGameObject());
        playerCharacter = nullptr;
    }
    const platform::PrefabRef controller = ResourceMgr::GetCharacterController(kPlayerTemplate);
    if (!controller) {
        platform::Log::Errorf("PlayerMgr: no character template \"{}\"", kPlayerTemplate);
        return;
    }
    platform::Transform& frame = GetTransform();
    platform::GameObject* body = isParent ? platform::Instantiate(*controller, &frame)
                                          : platform::Instantiate(*controller, frame.Position(), frame.Rotation());
    PlayerCharacter* character = body != nullptr ? body->GetComponent<PlayerCharacter>() : nullptr;
    if (character == nullptr) {
        platform::Log::Errorf("PlayerMgr: template \"{}\" has no PlayerCharacter", kPlayerTemplate);
        return;
    }
    playerCharacter = character;
    if (const platform::PrefabRef skin = ResourceMgr::GetCharacterSkin(skinName)) {
        platform::Instantiate(*skin, &character->GetTransform());
    } else {
        platform::Log::Errorf("PlayerMgr: no character skin \"{}\"", skinName);
    }
}

void PlayerMgr::SetWeapon(std::string_view id) {
    if (!playerCharacter) {
        CreateCharcter(GameDataMgr::playerData.equipCharacterSkin, false);
    }
    if (PlayerCharacter* character = playerCharacter.Get()) {
        character->SetWeapon(id);
    }
}

void PlayerMgr::CreatePet(std::string_view modelName, bool isLobby) {
    if (platform::GameObject* old = goPet.Get()) {
        platform::Object::Destroy(old);
        goPet = nullptr;
    }
    if (modelName.empty()) {
        return;
    }
    const platform::PrefabRef model = ResourceMgr::GetPet(modelName);
    if (!model) {
        platform::Log::Errorf("PlayerMgr: no pet template \"{}\"; the run goes on without a pet", modelName);
        return;
    }
    platform::Transform& own = GetTransform();
    const platform::Transform& frame = isLobby && own.Parent() != nullptr ? *own.Parent() : own;
    const platform::Vector3 at = own.Position() + frame.Rotation() * platform::Vector3::Right() * kPetSideOffset;
    platform::GameObject* spawned = platform::Instantiate(*model, at, frame.Rotation());
    if (spawned == nullptr) {
        return;
    }
    goPet = spawned;
    spawned->SetActive(false);
    if (isLobby) {
        StripToDisplayModel(*spawned);
    } else if (const PetInfo* info = TableMgr::GetPetInfo(modelName); info != nullptr && PetLinks::setAbility) {
        PetLinks::setAbility(*spawned, *info);
    }
    spawned->SetActive(true);
}

// A display pet keeps only what draws and animates it.
void PlayerMgr::StripToDisplayModel(platform::GameObject& pet) {
    std::vector<platform::Component*> behaviours;
    for (const auto& component : pet.Components()) {
        platform::Component* c = component.get();
        const bool keeps = dynamic_cast<platform::Transform*>(c) != nullptr ||
                           dynamic_cast<platform::Renderer*>(c) != nullptr ||
                           dynamic_cast<platform::Animator*>(c) != nullptr ||
                           dynamic_cast<platform::Animation*>(c) != nullptr;
        if (!keeps) {
            behaviours.push_back(c);
        }
    }
    for (platform::Component* c : behaviours) {
        platform::Object::DestroyImmediate(c);
    }
}

void PlayerMgr::SetIngameCharacter(Character::deadCallback callback) {
    const PlayerData& profile = GameDataMgr::playerData;
    if (!playerCharacter) {
        SetWeapon(profile.equipWeaponID);
    }
    if (!goPet) {
        CreatePet(profile.equipPet, false);
    }
    PlayerCharacter* character = playerCharacter.Get();
    if (character == nullptr) {
        platform::Log::Error("PlayerMgr: the run has no player character");
        return;
    }
    if (const CCharacterInfo* info = TableMgr::GetCharacterInfo(profile.equipCharacterID)) {
        character->SetAbility(*info);
    }
    character->DeadCallback = std::move(callback);
    if (JoystickController* hub = JoystickController::Instance()) {
        hub->SetPlayer(character);
    }
    std::vector<std::string> skills{kMechSkill};
    if (!profile.selectSkills.empty()) {
        if (const SkillInfo* skill = TableMgr::GetSkillInfo(profile.selectSkills.front())) {
            skills.push_back(skill->modelName);
        }
    }
    ResourceMgr::LoadIngameSkill(skills);
    if (GameDataMgr::isContinueState) {
        RestoreSavedPlaces();
    }
}

// A snapshot written in the mech holds the mech's place; the run goes on outside it, there.
void PlayerMgr::RestoreSavedPlaces() {
    const IngamePlayerInfo& saved = GameDataMgr::ingameData.playerInfo;
    if (platform::Camera* camera = platform::Camera::Main()) {
        camera->GetTransform().SetPosition(saved.cameraPosition.GetVecter3());
    }
    PlayerCharacter& character = *playerCharacter;
    character.GetTransform().SetPositionAndRotation(saved.characterPosition.GetVecter3(),
                                                    platform::Quaternion::Euler(saved.characterRotation.GetVecter3()));
    character.SetOverheat(saved.overheat);
    if (platform::GameObject* pet = goPet.Get()) {
        pet->GetTransform().SetPositionAndRotation(saved.petPosition.GetVecter3(),
                                                   platform::Quaternion::Euler(saved.petRotation.GetVecter3()));
    }
}

void PlayerMgr::SaveData(bool pause) {
    (void)pause;
    if (GameDataMgr::currentLoadLevel != Scene::Ingame) {
        return;
    }
    IngamePlayerInfo& saved = GameDataMgr::ingameData.playerInfo;
    if (platform::Camera* camera = platform::Camera::Main()) {
        saved.cameraPosition = Vecter(camera->GetTransform().Position());
    }
    const platform::Component* body = alternativeCharacter() != nullptr
                                          ? static_cast<const platform::Component*>(alternativeCharacter())
                                          : playerCharacter.Get();
    if (body != nullptr) {
        saved.characterPosition = Vecter(body->GetTransform().Position());
        saved.characterRotation = Vecter(body->GetTransform().EulerAngles());
    }
    if (const platform::GameObject* pet = goPet.Get()) {
        saved.petPosition = Vecter(pet->GetTransform().Position());
        saved.petRotation = Vecter(pet->GetTransform().EulerAngles());
    }
    if (const PlayerCharacter* character = playerCharacter.Get()) {
        saved.overheat = character->Overheat();
    }
}

void PlayerMgr::ChangeMinigun(bool isEffect) {
    if (PlayerCharacter* character = playerCharacter.Get()) {
        MechSwap::Instance().ChangeMinigun(*character, isEffect);
    }
}

void PlayerMgr::ChangeReturn(bool isEffect) {
    if (MechSwap* swap = MechSwap::_instance.Get()) {
        swap->ChangeReturn(isEffect);
    }
}

void PlayerMgr::GameEnd() {
    if (platform::GameObject* pet = goPet.Get()) {
        pet->SetActive(false);
    }
}

}  // namespace game
