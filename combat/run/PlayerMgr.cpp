/*
 * Builds the player character and the pet from resource templates and holds a reference to each,
 * for the lobby and for the run. SetIngameCharacter prepares a run: it creates whichever body does
 * not exist yet, sets up the character, loads the skill resources and, for a continued run, puts
 * the bodies back where they were saved. SaveData writes those places and the overheat into
 * GameDataMgr::ingameData, where RestoreSavedPlaces reads them. The equipped ids come from
 * GameDataMgr::playerData, loaded in Awake, so Awake has to run first. A missing character or pet
 * template is logged and leaves its reference empty.
 */
#include "combat/run/PlayerMgr.h"

#include "combat/input/JoystickController.h"
#include "combat/player/AlternativeCharacter.h"
#include "combat/player/MechSwap.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/run/ArenaPlacement.h"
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

#include <optional>
#include <string>
#include <vector>

namespace game {

void PlayerMgr::Awake() {
    _instance = platform::Ref<PlayerMgr>(this);
    GameDataMgr::LoadData();
}

// Reads the swap's instance reference directly, so a scene without a swap gives null, the same
// answer as a swap with no mech out.
AlternativeCharacter* PlayerMgr::alternativeCharacter() const {
    const MechSwap* swap = MechSwap::_instance.Get();
    return swap != nullptr ? swap->alternativeCharacter() : nullptr;
}

// Replaces the current character. The old one is destroyed and its reference cleared before the
// template is looked up, so a failure below leaves no character at all. With isParent the new body
// becomes a child of this object; otherwise it only takes over this object's position and
// rotation.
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
    // The reference is set before the skin is looked up: a missing skin is logged, but the
    // character stays in use without one.
    playerCharacter = character;
    if (const platform::PrefabRef skin = ResourceMgr::GetCharacterSkin(skinName)) {
        platform::Instantiate(*skin, &character->GetTransform());
    } else {
        platform::Log::Errorf("PlayerMgr: no character skin \"{}\"", skinName);
    }
}

void PlayerMgr::SetWeapon(std::string_view id) {
    // The weapon needs a body to go on, so the equipped skin's character is created on demand.
    // Creation can fail, hence the second check below.
    if (!playerCharacter) {
        CreateCharcter(GameDataMgr::playerData.equipCharacterSkin, false);
    }
    if (PlayerCharacter* character = playerCharacter.Get()) {
        character->SetWeapon(id);
    }
}

// Replaces the current pet. The old one goes before the name is checked, so an empty name is the
// way to have no pet. An unknown name also ends without one.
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
    // The lobby takes its facing from the parent when there is one, the run from this object. The
    // offset still starts at this object's own position: with kPetSideOffset at 2.5, the pet
    // stands 2.5 units along the chosen frame's right axis.
    const platform::Transform& frame = isLobby && own.Parent() != nullptr ? *own.Parent() : own;
    const platform::Vector3 at = own.Position() + frame.Rotation() * platform::Vector3::Right() * kPetSideOffset;
    platform::GameObject* spawned = platform::Instantiate(*model, at, frame.Rotation());
    if (spawned == nullptr) {
        return;
    }
    goPet = spawned;
    // The pet is inactive while its components are stripped or its ability is set, and is switched
    // on once that is done. A run pet without a table row, or with no setAbility hook installed,
    // is still switched on, just without that setup.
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
    // Collected first and destroyed in a second loop, because removing a component while walking
    // the pet's component list could invalidate the iteration.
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

// Tries the equipped id, then the default id, then a row built in code, so the caller gets a valid
// reference in each case. Both fallbacks are logged on every call that reaches them.
const CCharacterInfo& PlayerMgr::EquippedCharacterInfo() {
    const std::string& equipped = GameDataMgr::playerData.equipCharacterID;
    if (const CCharacterInfo* info = TableMgr::GetCharacterInfo(equipped)) {
        return *info;
    }
    if (const CCharacterInfo* first = TableMgr::GetCharacterInfo(PlayerData::kDefaultCharacterID)) {
        platform::Log::Errorf("PlayerMgr: character \"{}\" has no row; it plays as \"{}\"", equipped, first->Id);
        return *first;
    }
    // Static, because the function returns a reference to it; the lambda fills it once, the first
    // time both table lookups fail.
    static const CCharacterInfo kShippedDefault = [] {
        CCharacterInfo info;
        info.Id = std::string(PlayerData::kDefaultCharacterID);
        info.nameId = "cn01";
        info.group = 1;
        info.PublicAbility = {"chr_def", "chr_hp", "chr_rec", "chr_mov"};
        info.modelName = std::string(PlayerData::kDefaultCharacterSkin);
        return info;
    }();
    platform::Log::Errorf("PlayerMgr: the character table has no usable row; \"{}\" plays with the shipped abilities", equipped);
    return kShippedDefault;
}

void PlayerMgr::SetIngameCharacter(Character::deadCallback callback) {
    const PlayerData& profile = GameDataMgr::playerData;
    // Bodies that already exist are kept. SetWeapon creates the character as well as arming it, so
    // this one call covers both.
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
    // Runs for an existing character too, so its abilities and death callback are set anew on each
    // call.
    character->SetAbility(EquippedCharacterInfo());
    character->DeadCallback = std::move(callback);
    if (JoystickController* hub = JoystickController::Instance()) {
        hub->SetPlayer(character);
    }
    // The mech skill is in the list whatever the profile holds. Only the first selected skill is
    // added, and only if it has a record, so the list has one or two entries.
    std::vector<std::string> skills{kMechSkill};
    if (!profile.selectSkills.empty()) {
        if (const SkillInfo* skill = TableMgr::GetSkillInfo(profile.selectSkills.front())) {
            skills.push_back(skill->modelName);
        }
    }
    ResourceMgr::LoadIngameSkill(skills);
    // Comes last because it moves the character and the pet, which must both have been created by
    // now; RestoreSavedPlaces dereferences the character without a check of its own.
    if (GameDataMgr::isContinueState) {
        RestoreSavedPlaces();
    }
}

// A snapshot written in the mech holds the mech's place; the run goes on outside it, there.
// A place off the arena (a tampered store) keeps the player where the scene put it, with the
// camera; a pet off the arena comes along beside the player.
void PlayerMgr::RestoreSavedPlaces() {
    const IngamePlayerInfo& saved = GameDataMgr::ingameData.playerInfo;
    PlayerCharacter& character = *playerCharacter;
    const std::optional<platform::Vector3> body = ArenaPlacement::OnArena(saved.characterPosition.GetVecter3());
    // The camera moves only together with the player. Restoring it alone would leave it at the
    // saved place while the player stands at the start.
    if (body) {
        if (platform::Camera* camera = platform::Camera::Main()) {
            camera->GetTransform().SetPosition(saved.cameraPosition.GetVecter3());
        }
        character.GetTransform().SetPositionAndRotation(*body, platform::Quaternion::Euler(saved.characterRotation.GetVecter3()));
    } else {
        platform::Log::Warning("PlayerMgr: the stored run's place is off the arena; the run goes on from the start");
    }
    character.SetOverheat(saved.overheat);
    if (platform::GameObject* pet = goPet.Get()) {
        const std::optional<platform::Vector3> petPlace = ArenaPlacement::OnArena(saved.petPosition.GetVecter3());
        // The player has been placed by this point, so a pet whose saved place is rejected lands
        // at the player's restored position, not at the one the scene gave it.
        pet->GetTransform().SetPositionAndRotation(petPlace.value_or(character.GetTransform().Position()),
                                                   platform::Quaternion::Euler(saved.petRotation.GetVecter3()));
    }
}

void PlayerMgr::SaveData(bool pause) {
    (void)pause;
    // Outside the run scene nothing is written, so a lobby character's position cannot replace the
    // stored run's.
    if (GameDataMgr::currentLoadLevel != Scene::Ingame) {
        return;
    }
    IngamePlayerInfo& saved = GameDataMgr::ingameData.playerInfo;
    if (platform::Camera* camera = platform::Camera::Main()) {
        saved.cameraPosition = Vecter(camera->GetTransform().Position());
    }
    // While the mech is out, its place is saved instead of the character's. Each value below is
    // written only if its object exists; otherwise the snapshot keeps what it held.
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
        // Overheat is read from the player character even while the mech supplies the position.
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

// The pet is only deactivated: goPet still refers to it, so it can be found and replaced later.
void PlayerMgr::GameEnd() {
    if (platform::GameObject* pet = goPet.Get()) {
        pet->SetActive(false);
    }
}

}  // namespace game
