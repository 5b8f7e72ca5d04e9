/*
 * Checks when ResourceMgr reads assets from disk and when it answers only from a set it already
 * holds. The tests write small descriptor files into a temporary resource folder, look names up,
 * add more files and look again; whether a late file is found shows which way a lookup went. The
 * manager is reached through static calls and keeps its sets between them, so the fixture drops
 * the instance around each test.
 */
#include "foundation/resource/ResourceMgr.h"
#include "foundation/resource/ResourcePath.h"
#include "foundation/tests/TempResources.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/base/Random.h"
#include "platform/assets/Resources.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace game {
namespace {

class ResourceMgrTest : public ::testing::Test {
protected:
    // Dropping it at the start as well means a set filled by code outside this fixture cannot
    // answer the first lookup.
    void SetUp() override { ResourceMgr::DestroyInstance(); }
    void TearDown() override { ResourceMgr::DestroyInstance(); }

    // The name is written into the descriptor as well as the file name, so lookups by either
    // agree.
    void WriteTemplate(std::string_view folder, std::string_view name) const {
        resources.Write(std::string(folder) + "/" + std::string(name) + ".json",
                        "{ \"name\": \"" + std::string(name) + "\" }");
    }
    void WriteSound(std::string_view name, float length) const {
        resources.Write("Sound/" + std::string(name) + ".json",
                        "{ \"name\": \"" + std::string(name) + "\", \"length\": " + std::to_string(length) + " }");
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the manager is dropped
    // while this object still exists.
    testing::TempResources resources;
};

TEST_F(ResourceMgrTest, SoundBeforeAnySetIsLoadedComesDirectlyAndLeavesTheSetEmpty) {
    WriteSound("Ui_shop_buy", 0.4f);
    const std::shared_ptr<const platform::AudioClip> clip = ResourceMgr::GetSound("Ui_shop_buy");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Ui_shop_buy");
    EXPECT_FLOAT_EQ(clip->Length(), 0.4f);

    // Written only after the first lookup. Had that lookup loaded the whole folder, this sound
    // would be missing from the set.
    WriteSound("Ui_cancel", 0.2f);
    EXPECT_NE(ResourceMgr::GetSound("Ui_cancel"), nullptr) << "still single loads: the set stayed empty";
    EXPECT_EQ(ResourceMgr::GetSound("Missing"), nullptr);
}

TEST_F(ResourceMgrTest, AFilledSetIsTheOnlySource) {
    WriteSound("Ui_shop_buy", 0.4f);
    ResourceMgr::LoadSound();
    // The file is on disk when it is asked for, so a null result can only mean that the filled set
    // was the sole place searched.
    WriteSound("Late", 1.0f);
    EXPECT_NE(ResourceMgr::GetSound("Ui_shop_buy"), nullptr);
    EXPECT_EQ(ResourceMgr::GetSound("Late"), nullptr) << "no fallback once the set is filled";
}

// One bad file must not stop the rest of the folder from loading. Text that does not parse and a
// negative length each cost their own sound, while a missing name is made up from the file name.
TEST_F(ResourceMgrTest, BadSoundDescriptorsAreLoggedAndSkipped) {
    WriteSound("Good", 1.5f);
    resources.Write("Sound/Broken.json", "{ not json");
    resources.Write("Sound/Negative.json", "{ \"length\": -1 }");
    resources.Write("Sound/Unnamed.json", "{ \"length\": 2 }");
    platform::LogCapture log;
    ResourceMgr::LoadSound();
    EXPECT_NE(ResourceMgr::GetSound("Good"), nullptr);
    EXPECT_EQ(ResourceMgr::GetSound("Broken"), nullptr);
    EXPECT_EQ(ResourceMgr::GetSound("Negative"), nullptr);
    EXPECT_TRUE(log.Contains("Negative"));
    ASSERT_NE(ResourceMgr::GetSound("Unnamed"), nullptr);
    EXPECT_EQ(ResourceMgr::GetSound("Unnamed")->Name(), "Unnamed") << "the file name stands in";
}

TEST_F(ResourceMgrTest, LoadedSoundsPlayByNameThroughTheAudioSystem) {
    platform::Engine engine;
    // The engine owns the system and hands back a reference. The test never passes clips to it:
    // after LoadSound they must be found there by name.
    platform::AudioSystem& audio = engine.AddSystem(std::make_unique<platform::AudioSystem>());
    WriteSound("Ui_shop_buy", 0.4f);
    ResourceMgr::LoadSound();
    ASSERT_NE(audio.Clips().Find("Ui_shop_buy"), nullptr);
    EXPECT_FLOAT_EQ(audio.Clips().Find("Ui_shop_buy")->Length(), 0.4f);
}

struct FallbackCase {
    const char*         why;
    std::string_view    folder;
    // The address of a static member function is an ordinary function pointer, so the table can
    // hold the getters and loaders without an instance.
    platform::PrefabRef (*get)(std::string_view);
    void                (*load)();
};

// The fixture is not a parameterized one, so the parameter comes in through WithParamInterface
// next to it.
class SingleAssetFallbackTest : public ResourceMgrTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(SingleAssetFallbackTest, LoadsTheOneAssetUntilTheSetIsFilledThenOnlyTheSet) {
    const FallbackCase& c = GetParam();
    WriteTemplate(c.folder, "First");
    EXPECT_NE(c.get("First"), nullptr) << c.why;
    // Second appears after First was looked up, so finding it shows that a single load leaves the
    // set empty.
    WriteTemplate(c.folder, "Second");
    EXPECT_NE(c.get("Second"), nullptr) << c.why << ": the set is still empty";
    // From here on the set decides: it takes in First and Second, both on disk by now, and Third
    // comes too late.
    c.load();
    WriteTemplate(c.folder, "Third");
    EXPECT_NE(c.get("First"), nullptr) << c.why;
    EXPECT_EQ(c.get("Third"), nullptr) << c.why << ": the filled set lacks it";
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleAssetFallbackTest, ::testing::Values(
    FallbackCase{"animation controllers", ResourceMgr::kAnimatorFolder, &ResourceMgr::GetAnimatorController, &ResourceMgr::LoadAnimationControllers},
    FallbackCase{"player skins", ResourceMgr::kCharacterSkinFolder, &ResourceMgr::GetCharacterSkin, &ResourceMgr::LoadCharacterSkins},
    FallbackCase{"weapons", ResourceMgr::kWeaponFolder, &ResourceMgr::GetWeapon, &ResourceMgr::LoadWeapons},
    FallbackCase{"pets", ResourceMgr::kPetFolder, &ResourceMgr::GetPet, &ResourceMgr::LoadPets},
    FallbackCase{"special enemy skins", ResourceMgr::kEnemySpecialSkinFolder, &ResourceMgr::GetEnemySpecialSkin, &ResourceMgr::LoadEnemySpecialSkins}));

// No loader is needed here, because in these sets the lookup itself does the loading.
struct LoadFirstCase {
    const char*         why;
    std::string_view    folder;
    platform::PrefabRef (*get)(std::string_view);
};

class LoadSetFirstTest : public ResourceMgrTest, public ::testing::WithParamInterface<LoadFirstCase> {};

// Unlike the single-asset sets, these read the whole folder when asked for one name. A file added
// after that stays unknown, even though no load was called explicitly.
TEST_P(LoadSetFirstTest, TheFirstLookupFillsTheSet) {
    const LoadFirstCase& c = GetParam();
    WriteTemplate(c.folder, "First");
    EXPECT_NE(c.get("First"), nullptr) << c.why;
    WriteTemplate(c.folder, "Later");
    EXPECT_EQ(c.get("Later"), nullptr) << c.why << ": the whole folder was loaded at the first lookup";
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadSetFirstTest, ::testing::Values(
    LoadFirstCase{"effects", ResourceMgr::kEffectFolder, &ResourceMgr::GetEffect},
    LoadFirstCase{"character controllers", ResourceMgr::kCharacterControllerFolder, &ResourceMgr::GetCharacterController},
    LoadFirstCase{"shop skill models", ResourceMgr::kSkillShopFolder, &ResourceMgr::GetSkillShopModel},
    LoadFirstCase{"hit labels", ResourceMgr::kHitFolder, &ResourceMgr::GetHitLabel},
    LoadFirstCase{"shop items", ResourceMgr::kShopItemFolder, &ResourceMgr::GetShopItem},
    LoadFirstCase{"drop items", ResourceMgr::kDropItemFolder, &ResourceMgr::GetDropItem}));

TEST_F(ResourceMgrTest, ASecondLobbyBundleLoadsNothing) {
    WriteTemplate(ResourceMgr::kWeaponFolder, "Weapon_Rifle");
    WriteSound("Ui_shop_buy", 0.4f);
    ResourceMgr::LoadLobbyData();
    WriteTemplate(ResourceMgr::kWeaponFolder, "Weapon_Bow");
    WriteSound("Ui_cancel", 0.2f);
    // Weapon_Bow and Ui_cancel are on disk before this call, so their absence below shows that the
    // repeated bundle did not read the folders again.
    ResourceMgr::LoadLobbyData();
    EXPECT_NE(ResourceMgr::GetWeapon("Weapon_Rifle"), nullptr);
    EXPECT_EQ(ResourceMgr::GetWeapon("Weapon_Bow"), nullptr);
    EXPECT_EQ(ResourceMgr::GetSound("Ui_cancel"), nullptr);
}

TEST_F(ResourceMgrTest, TheInGameBundleFillsItsSetsAndSharesTheSounds) {
    WriteSound("Ingame_wave", 1.0f);
    WriteTemplate(ResourceMgr::kEffectFolder, "FX_Player_LvUP");
    WriteTemplate(ResourceMgr::kDropItemFolder, "Drop_SmallHeal");
    ResourceMgr::LoadInGameData();
    WriteTemplate(ResourceMgr::kEffectFolder, "FX_Late");
    // Added between the two bundles. Sounds belong to both, so if the lobby bundle read them again
    // it would pick this one up.
    WriteSound("Late", 1.0f);
    ResourceMgr::LoadLobbyData();
    EXPECT_NE(ResourceMgr::GetEffect("FX_Player_LvUP"), nullptr);
    EXPECT_EQ(ResourceMgr::GetEffect("FX_Late"), nullptr);
    EXPECT_NE(ResourceMgr::GetDropItem("Drop_SmallHeal"), nullptr);
    EXPECT_EQ(ResourceMgr::GetSound("Late"), nullptr) << "the lobby bundle found the sounds already loaded";
}

// The group is cut at the last underscore: Big_Brute_01 belongs to Big_Brute. Asking for Big
// therefore finds nothing, as does a name with no skins at all, and both give null.
TEST_F(ResourceMgrTest, EnemySkinsSharingTheirNameBeforeTheLastUnderscoreFormOneGroup) {
    WriteTemplate(ResourceMgr::kEnemySkinFolder, "Walker_01");
    WriteTemplate(ResourceMgr::kEnemySkinFolder, "Walker_02");
    WriteTemplate(ResourceMgr::kEnemySkinFolder, "Big_Brute_01");
    // A fixed seed makes the draws repeatable, so the count below does not vary from run to run.
    platform::Random::InitState(7);
    int first = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const platform::PrefabRef skin = ResourceMgr::GetRandomCharacterSkin("Walker");
        ASSERT_NE(skin, nullptr);
        first += skin->Name() == "Walker_01" ? 1 : 0;
    }
    // An even choice gives about 1000 of 2000 draws, with a standard deviation of about 22. The
    // margin of 200 accepts such scatter but catches a pick that clearly favours one skin.
    EXPECT_NEAR(first, kDraws / 2, kDraws / 10);
    EXPECT_EQ(ResourceMgr::GetRandomCharacterSkin("Big_Brute")->Name(), "Big_Brute_01");
    EXPECT_EQ(ResourceMgr::GetRandomCharacterSkin("Big"), nullptr);
    EXPECT_EQ(ResourceMgr::GetRandomCharacterSkin("Nobody"), nullptr);
}

TEST_F(ResourceMgrTest, AnInGameSkillWithoutAnAssetIsHeldAsNothing) {
    WriteTemplate(ResourceMgr::kSkillIngameFolder, "Helicopter");
    ResourceMgr::LoadIngameSkill({"Helicopter", "HeavyGunner"});
    EXPECT_NE(ResourceMgr::GetIngameSkill("Helicopter"), nullptr);
    EXPECT_EQ(ResourceMgr::GetIngameSkill("HeavyGunner"), nullptr);

    WriteTemplate(ResourceMgr::kSkillIngameFolder, "HeavyGunner");
    WriteTemplate(ResourceMgr::kSkillIngameFolder, "Drone");
    // The list names neither new file, yet Drone is found afterwards. HeavyGunner stays null
    // although its file now exists, because the first call already recorded that name without an
    // asset.
    ResourceMgr::LoadIngameSkill({});
    EXPECT_EQ(ResourceMgr::GetIngameSkill("HeavyGunner"), nullptr) << "already held, as nothing";
    EXPECT_NE(ResourceMgr::GetIngameSkill("Drone"), nullptr) << "a name not yet held is added";
}

TEST_F(ResourceMgrTest, TablesAreReadAfreshEachTime) {
    resources.Write("Table/WeaponTable.csv", "a");
    EXPECT_EQ(ResourceMgr::GetTable("WeaponTable"), "a");
    resources.Write("Table/WeaponTable.csv", "b");
    EXPECT_EQ(ResourceMgr::GetTable("WeaponTable"), "b");
    EXPECT_EQ(ResourceMgr::GetTable("Nope"), std::nullopt);
    // Followed literally, this path leads back to the table that was just read. The empty result
    // therefore means the name was refused, not that the file was missing.
    EXPECT_EQ(ResourceMgr::GetTable("../Table/WeaponTable"), std::nullopt) << "no way out of the folder";
}

TEST_F(ResourceMgrTest, EnemySkinGroupIsTheNameBeforeItsLastUnderscore) {
    EXPECT_EQ(ResourceMgr::EnemySkinGroup("Walker_01"), "Walker");
    EXPECT_EQ(ResourceMgr::EnemySkinGroup("Big_Brute_02"), "Big_Brute");
    // Without an underscore the whole name is the group.
    EXPECT_EQ(ResourceMgr::EnemySkinGroup("Plain"), "Plain");
}

TEST(ResourcePathTest, TheOldLayoutsFoldersSitWhereThisMachineKeepsThem) {
    const platform::ScopedDataFolder folder;
    EXPECT_EQ(ResourcePath::PatchFileFullPathFromDisk(), folder.Path().string());
    const std::filesystem::path install = platform::Resources::Root().parent_path();
    // The expected path is joined as plain text: the ".." stays unresolved and the slash at the
    // end is part of the result. Normalizing either side would break the comparison.
    EXPECT_EQ(ResourcePath::PatchAttachmentsFullPath(), install.string() + "/../Attachments/android/");
    EXPECT_TRUE(std::filesystem::is_directory(install)) << "the install folder exists";
    EXPECT_EQ(ResourcePath::kSoundEffects, "SoundEffects");
}

}  // namespace
}  // namespace game
