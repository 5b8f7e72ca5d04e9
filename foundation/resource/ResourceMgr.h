#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/assets/Prefab.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Hands out the game's assets by name. Most kinds are loaded a whole folder at a time, in the
// lobby set and the in-game set; until a kind's set is filled, a lookup loads just the one asset
// and leaves the set empty. Once a set is filled it is the only source, also for names it lacks.
class ResourceMgr {
public:
    static constexpr std::string_view kSoundFolder = "Sound";
    static constexpr std::string_view kAnimatorFolder = "Animator/Player";
    static constexpr std::string_view kCharacterSkinFolder = "Model/Character/Skin/Player";
    static constexpr std::string_view kWeaponFolder = "Model/Weapon";
    static constexpr std::string_view kPetFolder = "Model/Pet";
    static constexpr std::string_view kSkillShopFolder = "Model/Skill/Shop";
    static constexpr std::string_view kSkillIngameFolder = "Model/Skill/Ingame";
    static constexpr std::string_view kHitFolder = "Message";
    static constexpr std::string_view kCharacterControllerFolder = "Model/Character/Controller";
    static constexpr std::string_view kEnemySkinFolder = "Model/Character/Skin/Enemy";
    static constexpr std::string_view kEnemySpecialSkinFolder = "Model/Character/Skin/EnemySpecial";
    static constexpr std::string_view kEffectFolder = "Effect";
    static constexpr std::string_view kShopItemFolder = "Model/Item/Shop";
    static constexpr std::string_view kDropItemFolder = "Model/Item/Drop";
    static constexpr std::string_view kTableFolder = "Table";
    static constexpr std::string_view kImageFolder = "Image";

                        ResourceMgr() = default;
                        ResourceMgr(const ResourceMgr&) = delete;
    ResourceMgr&        operator=(const ResourceMgr&) = delete;
    // Asks the platform to release every asset nobody holds any more.
                        ~ResourceMgr();

    // The data object: the existing one, or a new one.
    static ResourceMgr& Instance();
    // Drops the data object and its sets; the next Instance starts empty.
    static void         DestroyInstance();

    // One set each; nothing happens when the set is already filled. The sounds also go to the
    // engine's audio clips, when it has an audio system, so that they play by name.
    static void         LoadSound();
    static void         LoadAnimationControllers();
    static void         LoadCharacterSkins();
    static void         LoadWeapons();
    static void         LoadPets();
    static void         LoadSkillModel();
    static void         LoadHits();
    static void         LoadCharacterControllers();
    static void         LoadEnemySkins();
    static void         LoadEnemySpecialSkins();
    static void         LoadEffects();
    static void         LoadShopItems();
    static void         LoadDropItems();

    // Sounds, player skins, animation controllers, weapons, pets, shop items, shop skill models.
    static void         LoadLobbyData();
    // Sounds, hit labels, enemy skins, special enemy skins, effects, drop items.
    static void         LoadInGameData();

    // From the set when it is filled, else the single asset "<folder>/<name>".
    static std::shared_ptr<const platform::AudioClip> GetSound(std::string_view name);
    static platform::PrefabRef GetAnimatorController(std::string_view name);
    static platform::PrefabRef GetCharacterSkin(std::string_view name);
    static platform::PrefabRef GetWeapon(std::string_view name);
    static platform::PrefabRef GetPet(std::string_view name);
    static platform::PrefabRef GetIngameSkill(std::string_view name);
    static platform::PrefabRef GetEnemySpecialSkin(std::string_view name);

    // Fill the set first when it is empty, then look the name up.
    static platform::PrefabRef GetEffect(std::string_view name);
    static platform::PrefabRef GetCharacterController(std::string_view name);
    static platform::PrefabRef GetSkillShopModel(std::string_view name);
    static platform::PrefabRef GetHitLabel(std::string_view name);
    static platform::PrefabRef GetShopItem(std::string_view name);
    static platform::PrefabRef GetDropItem(std::string_view name);

    // One variant of an enemy skin group, uniformly at random; nothing for an unknown group.
    static platform::PrefabRef GetRandomCharacterSkin(std::string_view group);
    // Enemy skins are grouped by the name before its last "_".
    static std::string  EnemySkinGroup(std::string_view assetName);

    // With ids: loads each id not yet held (a missing asset is held as nothing). Without: the
    // whole in-game skill folder, adding the names not yet held.
    static void         LoadIngameSkill(const std::vector<std::string>& ids);

    // "Table/" + name, read afresh each time.
    static std::optional<std::string> GetTable(std::string_view name);
    static platform::PrefabRef GetImage(std::string_view name);
    // Releases one text asset read through GetTable.
    static void         UnloadAsset(std::string& text);
    // Releases every asset nobody holds any more.
    static void         UnloadAsset();

private:
    using PrefabSet = std::map<std::string, platform::PrefabRef, std::less<>>;

    static void         FillSet(PrefabSet& set, std::string_view folder);
    static platform::PrefabRef FromSetOrSingle(const PrefabSet& set, std::string_view folder, std::string_view name);
    static platform::PrefabRef FromFilledSet(PrefabSet& set, std::string_view folder, std::string_view name);
    static platform::PrefabRef Find(const PrefabSet& set, std::string_view name);
    static std::string  PathOf(std::string_view folder, std::string_view name);

    std::map<std::string, std::shared_ptr<const platform::AudioClip>, std::less<>> sounds;
    PrefabSet           animationControllers;
    PrefabSet           characterSkins;
    PrefabSet           weapons;
    PrefabSet           pets;
    PrefabSet           skillModel;
    PrefabSet           playerSkills;
    PrefabSet           hits;
    PrefabSet           characterControllers;
    std::map<std::string, std::vector<platform::PrefabRef>, std::less<>> enemySkins;
    PrefabSet           enemySpecialSkins;
    PrefabSet           effects;
    PrefabSet           shopItems;
    PrefabSet           dropItems;

    static inline std::unique_ptr<ResourceMgr> instance;
};

}  // namespace game
