/*
 * Loads prefabs, sounds and texts by folder and name, and keeps loaded sets in one instance
 * created on demand. The Load methods fill sets ahead of use and the getters answer from them.
 * Getters differ when their set is empty: some load just the asset asked for and keep nothing,
 * others fill the whole set first. GetTable and GetImage use no set at all. What the sets hold
 * stays referenced until DestroyInstance.
 */
#include "foundation/resource/ResourceMgr.h"

#include "foundation/resource/SoundDescriptor.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace game {

ResourceMgr::~ResourceMgr() {
    // The sets go first so that the platform sees them unreferenced.
    sounds.clear();
    animationControllers.clear();
    characterSkins.clear();
    weapons.clear();
    pets.clear();
    skillModel.clear();
    playerSkills.clear();
    hits.clear();
    characterControllers.clear();
    enemySkins.clear();
    enemySpecialSkins.clear();
    effects.clear();
    shopItems.clear();
    dropItems.clear();
    platform::Resources::UnloadUnusedAssets();
}

ResourceMgr& ResourceMgr::Instance() {
    // After DestroyInstance the next use of a set creates a new instance, so loading starts again
    // from empty sets.
    if (!instance) {
        instance = std::make_unique<ResourceMgr>();
    }
    return *instance;
}

void ResourceMgr::DestroyInstance() {
    instance.reset();
}

std::string ResourceMgr::PathOf(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

void ResourceMgr::FillSet(PrefabSet& set, std::string_view folder) {
    // A set with entries is never refilled, which makes repeated Load calls cheap. If the folder
    // gave no prefabs the set stays empty, and the next call looks in the folder again.
    if (!set.empty()) {
        return;
    }
    for (platform::PrefabRef& prefab : platform::Resources::LoadAllPrefabs(folder)) {
        // The name is copied before the prefab is moved away. If two prefabs share a name, emplace
        // keeps the first.
        std::string name = prefab->Name();
        set.emplace(std::move(name), std::move(prefab));
    }
}

platform::PrefabRef ResourceMgr::Find(const PrefabSet& set, std::string_view name) {
    const auto found = set.find(name);
    return found == set.end() ? nullptr : found->second;
}

platform::PrefabRef ResourceMgr::FromSetOrSingle(const PrefabSet& set, std::string_view folder, std::string_view name) {
    // A set with any entry is taken as complete, so a missing name gives null without a look in
    // the folder. With an empty set the prefab is loaded alone and not stored here, so the next
    // request goes to the platform again.
    if (!set.empty()) {
        return Find(set, name);
    }
    return platform::Resources::LoadPrefab(PathOf(folder, name));
}

platform::PrefabRef ResourceMgr::FromFilledSet(PrefabSet& set, std::string_view folder, std::string_view name) {
    // The first request loads the whole folder. Calling the matching Load method beforehand moves
    // that cost away from the moment of use.
    FillSet(set, folder);
    return Find(set, name);
}

void ResourceMgr::LoadSound() {
    auto& sounds = Instance().sounds;
    // Returning here also keeps the clips from being added to the audio system a second time.
    if (!sounds.empty()) {
        return;
    }
    platform::AudioSystem* const audio = platform::AudioSystem::Current();
    for (const platform::TextAsset& asset : platform::Resources::LoadAllTexts(kSoundFolder)) {
        // A text that gives no clip is left out of the set, so GetSound later returns null for its
        // name.
        if (std::shared_ptr<const platform::AudioClip> clip = SoundDescriptor::Parse(asset.text, asset.name)) {
            if (audio != nullptr) {
                // The clip is shared with the audio system before the move below, which leaves
                // this pointer empty.
                audio->Clips().Add(clip);
            }
            sounds.emplace(asset.name, std::move(clip));
        }
    }
}

void ResourceMgr::LoadAnimationControllers() { FillSet(Instance().animationControllers, kAnimatorFolder); }
void ResourceMgr::LoadCharacterSkins() { FillSet(Instance().characterSkins, kCharacterSkinFolder); }
void ResourceMgr::LoadWeapons() { FillSet(Instance().weapons, kWeaponFolder); }
void ResourceMgr::LoadPets() { FillSet(Instance().pets, kPetFolder); }
void ResourceMgr::LoadSkillModel() { FillSet(Instance().skillModel, kSkillShopFolder); }
void ResourceMgr::LoadHits() { FillSet(Instance().hits, kHitFolder); }
void ResourceMgr::LoadCharacterControllers() { FillSet(Instance().characterControllers, kCharacterControllerFolder); }
void ResourceMgr::LoadEnemySpecialSkins() { FillSet(Instance().enemySpecialSkins, kEnemySpecialSkinFolder); }
void ResourceMgr::LoadEffects() { FillSet(Instance().effects, kEffectFolder); }
void ResourceMgr::LoadShopItems() { FillSet(Instance().shopItems, kShopItemFolder); }
void ResourceMgr::LoadDropItems() { FillSet(Instance().dropItems, kDropItemFolder); }

std::string ResourceMgr::EnemySkinGroup(std::string_view assetName) {
    // Only the part after the last underscore is cut: "Zombie_Big_02" gives "Zombie_Big", and
    // "Zombie" stays whole.
    const std::size_t last = assetName.rfind('_');
    return std::string(last == std::string_view::npos ? assetName : assetName.substr(0, last));
}

void ResourceMgr::LoadEnemySkins() {
    auto& groups = Instance().enemySkins;
    if (!groups.empty()) {
        return;
    }
    for (platform::PrefabRef& prefab : platform::Resources::LoadAllPrefabs(kEnemySkinFolder)) {
        if (prefab->Name().find('_') == std::string::npos) {
            platform::Log::Warningf("Enemy skin '{}' has no \"_\"; it forms a group of its own", prefab->Name());
        }
        // Variants that differ only in their last part end up in one list, from which
        // GetRandomCharacterSkin draws.
        groups[EnemySkinGroup(prefab->Name())].push_back(std::move(prefab));
    }
}

// Each step skips a set that already has entries, so coming back to the lobby does not load them
// again. The sounds are shared with LoadInGameData, and whichever runs first fills them.
void ResourceMgr::LoadLobbyData() {
    LoadSound();
    LoadCharacterSkins();
    LoadAnimationControllers();
    LoadWeapons();
    LoadPets();
    LoadShopItems();
    LoadSkillModel();
}

// Player skills are not part of this: LoadIngameSkill needs to know the ids. Character controllers
// are not either, but their getter fills the set at first use.
void ResourceMgr::LoadInGameData() {
    LoadSound();
    LoadHits();
    LoadEnemySkins();
    LoadEnemySpecialSkins();
    LoadEffects();
    LoadDropItems();
}

std::shared_ptr<const platform::AudioClip> ResourceMgr::GetSound(std::string_view name) {
    const auto& sounds = Instance().sounds;
    // Loaded sounds are the full answer, and a missing name gives null. Before LoadSound, the
    // single text is read and parsed anew on every call, and this method neither stores the clip
    // nor adds it to the audio system.
    if (!sounds.empty()) {
        const auto found = sounds.find(name);
        return found == sounds.end() ? nullptr : found->second;
    }
    const std::optional<std::string> text = platform::Resources::LoadText(PathOf(kSoundFolder, name));
    if (!text) {
        return nullptr;
    }
    return SoundDescriptor::Parse(*text, name);
}

platform::PrefabRef ResourceMgr::GetAnimatorController(std::string_view name) {
    return FromSetOrSingle(Instance().animationControllers, kAnimatorFolder, name);
}

platform::PrefabRef ResourceMgr::GetCharacterSkin(std::string_view name) {
    return FromSetOrSingle(Instance().characterSkins, kCharacterSkinFolder, name);
}

platform::PrefabRef ResourceMgr::GetWeapon(std::string_view name) {
    return FromSetOrSingle(Instance().weapons, kWeaponFolder, name);
}

platform::PrefabRef ResourceMgr::GetPet(std::string_view name) {
    return FromSetOrSingle(Instance().pets, kPetFolder, name);
}

platform::PrefabRef ResourceMgr::GetIngameSkill(std::string_view name) {
    // Once LoadIngameSkill has stored some ids, the set is no longer empty and a skill outside it
    // gives null instead of being loaded singly.
    return FromSetOrSingle(Instance().playerSkills, kSkillIngameFolder, name);
}

platform::PrefabRef ResourceMgr::GetEnemySpecialSkin(std::string_view name) {
    return FromSetOrSingle(Instance().enemySpecialSkins, kEnemySpecialSkinFolder, name);
}

platform::PrefabRef ResourceMgr::GetEffect(std::string_view name) {
    return FromFilledSet(Instance().effects, kEffectFolder, name);
}

platform::PrefabRef ResourceMgr::GetCharacterController(std::string_view name) {
    return FromFilledSet(Instance().characterControllers, kCharacterControllerFolder, name);
}

platform::PrefabRef ResourceMgr::GetSkillShopModel(std::string_view name) {
    return FromFilledSet(Instance().skillModel, kSkillShopFolder, name);
}

platform::PrefabRef ResourceMgr::GetHitLabel(std::string_view name) {
    return FromFilledSet(Instance().hits, kHitFolder, name);
}

platform::PrefabRef ResourceMgr::GetShopItem(std::string_view name) {
    return FromFilledSet(Instance().shopItems, kShopItemFolder, name);
}

platform::PrefabRef ResourceMgr::GetDropItem(std::string_view name) {
    return FromFilledSet(Instance().dropItems, kDropItemFolder, name);
}

platform::PrefabRef ResourceMgr::GetRandomCharacterSkin(std::string_view group) {
    // Fills the groups at first use, so no Load call is needed before. The group is the name
    // without its last part, as EnemySkinGroup cuts it.
    LoadEnemySkins();
    const auto& groups = Instance().enemySkins;
    const auto found = groups.find(group);
    if (found == groups.end() || found->second.empty()) {
        return nullptr;
    }
    const std::vector<platform::PrefabRef>& variants = found->second;
    return variants[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(variants.size())))];
}

void ResourceMgr::LoadIngameSkill(const std::vector<std::string>& ids) {
    PrefabSet& skills = Instance().playerSkills;
    // An empty list means every skill in the folder. There is no early return for a filled set,
    // because an earlier call with ids may have stored only some of them; try_emplace adds the
    // rest and keeps the entries already there.
    if (ids.empty()) {
        for (platform::PrefabRef& prefab : platform::Resources::LoadAllPrefabs(kSkillIngameFolder)) {
            std::string name = prefab->Name();
            skills.try_emplace(std::move(name), std::move(prefab));
        }
        return;
    }
    for (const std::string& id : ids) {
        // The check comes first because the argument of emplace would load the prefab even when
        // the id is already stored.
        if (!skills.contains(id)) {
            skills.emplace(id, platform::Resources::LoadPrefab(PathOf(kSkillIngameFolder, id)));
        }
    }
}

std::optional<std::string> ResourceMgr::GetTable(std::string_view name) {
    // Nothing is kept here, so each call reads the table again and the caller owns the text.
    return platform::Resources::LoadText(PathOf(kTableFolder, name));
}

platform::PrefabRef ResourceMgr::GetImage(std::string_view name) {
    return platform::Resources::LoadPrefab(PathOf(kImageFolder, name));
}

void ResourceMgr::UnloadAsset(std::string& text) {
    // Swapping with a temporary hands it the buffer, which is freed at the end of the statement;
    // clear() would normally keep the capacity.
    std::string().swap(text);
}

void ResourceMgr::UnloadAsset() {
    // The sets are not emptied, so their prefabs remain referenced; only the destructor drops them
    // before making this same call.
    platform::Resources::UnloadUnusedAssets();
}

}  // namespace game
