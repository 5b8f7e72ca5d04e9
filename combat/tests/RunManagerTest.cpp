/*
 * Checks how a run is put together and carried on: a player with weapon and skin, the ability
 * offers that come with experience, and the saved state that a second scene takes up again. A test
 * adjusts the static GameDataMgr profile first, then calls BuildScene for the player and
 * StartAbilities for the offers, since each step reads what the one before it left. Offers are
 * followed through isSelectShow, listShowCase and the global time scale, which falls to 0 while a
 * choice is open. Because so much state is static, the fixture resets it both before and after a
 * test.
 */
#include "combat/CombatComponents.h"
#include "combat/tests/PlayerTestRig.h"
#include "combat/input/JoystickController.h"
#include "combat/player/MechSwap.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerParts.h"
#include "combat/player/PlayerRunLinks.h"
#include "combat/run/AbilityOfferView.h"
#include "combat/run/PetLinks.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace game {
namespace {

// A game scene with the camera, the input hub, the player manager's run player (default profile:
// rifle, businessman, no pet) and, on demand, the ability manager.
class RunFixture : public ::testing::Test {
protected:
    // The fixed frame rate and seed make the offers and timings repeat from run to run. Systems
    // and component types are registered here, before BuildScene adds the first component.
    RunFixture() : engine(platform::EngineSettings{.frameRate = 30.0f, .seed = 11}) {
        platform::EngineServices::AddStandardSystems(engine);
        platform::RegisterPlatformComponents();
        RegisterCombatComponents();
        // The tables are static and outlive a single test, so the first fixture loads them and
        // later ones skip the work.
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
        GameDataMgr::ResetAll();
        GameDataMgr::LoadData();  // before the test's profile, which the player manager's load would replace
        // Fresh values replace whatever LoadData brought in, so a test starts from the same
        // profile whatever was stored. isContinueState is false here; the save test turns it on
        // for its second scene.
        GameDataMgr::playerData = PlayerData{};
        GameDataMgr::ingameData = IngameData{};
        GameDataMgr::isContinueState = false;
        GameDataMgr::currentLoadLevel = Scene::Ingame;
        PlayerRunLinks::Clear();
        PetLinks::Clear();
        AbilityOfferView::Clear();
        PlayerAbilityMgr::gameStart = nullptr;
        MechSwap::bodyChanged = nullptr;
        platform::Time::SetTimeScale(1.0f);
        // Stands in for the offer's cards by noting the id shown in each case. A null bind means
        // the case has no card, so it must be tested before aInfo is read. The lambda captures
        // this, which ties the static hook to the fixture's lifetime.
        AbilityOfferView::setCase = [this](int index, const AbilityBind* bind) {
            shown[static_cast<std::size_t>(index)] = bind != nullptr ? bind->aInfo.Id : "";
        };
    }

    // The body runs before the members are destroyed, so the static hooks are cleared while the
    // engine and its scene still exist. A setCase left behind would point into a dead fixture. The
    // time scale goes back to 1 because a test may end with an offer holding it at 0.
    ~RunFixture() override {
        ResourceMgr::DestroyInstance();  // this run filled the in-game skill set; later tests start empty
        PlayerRunLinks::Clear();
        PetLinks::Clear();
        AbilityOfferView::Clear();
        PlayerAbilityMgr::gameStart = nullptr;
        GameDataMgr::ResetAll();
        platform::Time::SetTimeScale(1.0f);
        ResourceMgr::DestroyInstance();   // the run filled the in-game skill set; later tests load their own
    }

    // Changes to playerData have to be made before this call, because SetIngameCharacter builds
    // the body from the profile. The skin is the exception: equipCharacterSkin is overwritten
    // here, so a test's own value would be lost. Afterwards players is set and the input hub's
    // playerCharacter refers to the same body.
    void BuildScene() {
        platform::Scene& scene = engine.ActiveScene();
        platform::GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<platform::Camera>();
        scene.CreateObject("JoystickController").AddComponent<JoystickController>();
        players = &scene.CreateObject("PlayerMgr").AddComponent<PlayerMgr>();
        // A skin without a template: the run's body gets the test's skin below, as these cases expect.
        GameDataMgr::playerData.equipCharacterSkin = kUnshippedSkin;
        const platform::LogCapture quiet;  // no skin or pet templates for these names
        players->SetIngameCharacter([this](Character&) { ++deaths; });
        GiveSkin(*players);
    }

    static constexpr const char* kUnshippedSkin = "Skin_Unshipped";
    static constexpr const char* kUnshippedPet = "Pet_Unshipped";

    // The skin the data lacks: the bones the weapon mounts on.
    static void GiveSkin(PlayerMgr& owner) {
        // The bones come first and the weapon second, as the weapon is mounted on them. The method
        // is static and takes the manager, so the save test can dress the body of its second scene
        // in the same way.
        const platform::LogCapture quiet;
        PlayerRig::BuildSkin(owner.playerCharacter->GetTransform());
        owner.playerCharacter->SetWeapon(GameDataMgr::playerData.equipWeaponID);
    }

    // Needs the player of BuildScene. The frame run here lets the manager set itself up, so the
    // returned object already has its pool and has dealt with the profile's selectItem list. A
    // test that wants the log of that step must open its LogCapture before calling this.
    PlayerAbilityMgr& StartAbilities() {
        abilities = &engine.ActiveScene().CreateObject("LevelUpPanel").AddComponent<PlayerAbilityMgr>();
        engine.RunFrame();
        return *abilities;
    }

    // Dereferences players without a check, so it is valid from BuildScene on.
    PlayerCharacter& Player() const { return *players->playerCharacter; }

    platform::Engine    engine;
    PlayerMgr*          players = nullptr;
    PlayerAbilityMgr*   abilities = nullptr;
    std::array<std::string, PlayerAbilityMgr::kCaseCount> shown;
    int                 deaths = 0;
};

// The pet name is set before BuildScene, so the run meets it while being assembled. The death
// callback is called by hand, which shows that the handler given to SetIngameCharacter reached the
// body without having to kill the player.
TEST_F(RunFixture, TheRunPlayerHasTheEquippedWeaponCharacterAbilitiesAndDeathCallback) {
    GameDataMgr::playerData.equipPet = kUnshippedPet;
    platform::LogCapture log;
    BuildScene();
    ASSERT_NE(players->playerCharacter.Get(), nullptr);
    EXPECT_TRUE(Player().ability.has_value());
    EXPECT_NE(Player().playerParts->WeaponRight.Get(), nullptr);
    EXPECT_EQ(JoystickController::Instance()->playerCharacter.Get(), &Player());
    Player().DeadCallback(Player());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(players->pet(), nullptr);  // no pet template: the run goes on without one
}

TEST_F(RunFixture, AMissingPetTemplateIsLoggedAndAnEmptyNameRemovesThePet) {
    BuildScene();
    platform::LogCapture log;
    players->CreatePet(kUnshippedPet, false);
    EXPECT_TRUE(log.Contains(kUnshippedPet));
    EXPECT_EQ(players->pet(), nullptr);
    players->CreatePet("", false);
    EXPECT_EQ(players->pet(), nullptr);
}

TEST_F(RunFixture, ThePoolHoldsTheOfferableAbilitiesOfWeaponAndCharacter) {
    BuildScene();
    PlayerAbilityMgr& manager = StartAbilities();
    // Single values and weight 0 stay out ("wOh" has weight 0, "pNt" one value).
    EXPECT_TRUE(manager.abilityRandomList.contains("nTW"));
    EXPECT_TRUE(manager.abilityRandomList.contains("qnb"));
    EXPECT_FALSE(manager.abilityRandomList.contains("wOh"));
    EXPECT_FALSE(manager.abilityRandomList.contains("pNt"));
    // At the start the pool and the dictionary are the same size. They drift apart later, when an
    // ability at its last level leaves the pool but stays in the dictionary.
    EXPECT_EQ(manager.abilityRandomList.size(), manager.dicAbility.size());
}

TEST_F(RunFixture, ExperienceGivesOneLevelPerFrameAtTheThresholdsOfLevelExp) {
    BuildScene();
    PlayerAbilityMgr& manager = StartAbilities();
    manager.LevelExp = {10, 20};
    // A level heals the player fully; the case starts with 1 health left.
    struct Case { int level; int exp; bool dead; int levelAfter; int expAfter; bool healed; const char* why; };
    // The level picks the threshold as entry level - 1, held at the last entry. Level 1 with 25
    // experience pays 10 and keeps 15; level 2 with 20 pays 20 and keeps 0; level 5 has no entry
    // of its own and pays 20 as well.
    const Case cases[] = {
        {1, 9, false, 1, 9, false, "below the first threshold"},
        {1, 25, false, 2, 15, true, "one level a frame, the rest kept"},
        {2, 20, false, 3, 0, true, "level 2 needs the second entry"},
        {5, 19, false, 5, 19, false, "beyond the list the last entry holds"},
        {5, 20, false, 6, 0, true, "beyond the list the last entry holds"},
        {1, 50, true, 1, 50, false, "no level while dead"},
    };
    for (const Case& c : cases) {
        manager.currentLevel = c.level;
        manager.currecntExp = c.exp;
        Player().isDead = c.dead;
        // With 1 health left, the full heal of a level-up is visible, and a case without a level
        // must leave that 1 untouched. CheckExperience is called directly, so one call stands for
        // one frame.
        Player().SetHealth(1);
        manager.CheckExperience();
        EXPECT_EQ(manager.currentLevel, c.levelAfter) << c.why;
        EXPECT_EQ(manager.currecntExp, c.expAfter) << c.why;
        EXPECT_EQ(Player().Health, c.healed ? Player().MaxHealth : 1) << c.why;
    }
    Player().isDead = false;
    // The last case left 50 experience. The fraction of 7.9 is dropped, not rounded, so 7 is added
    // and the sum is 57.
    PlayerAbilityMgr::EnemyDead(7.9f);
    EXPECT_EQ(manager.currecntExp, 57);
}

TEST_F(RunFixture, ABadLevelExpIsLoggedAndASafeListUsed) {
    BuildScene();
    platform::LogCapture log;
    platform::GameObject& holder = engine.ActiveScene().CreateObject("Panel");
    // The holder is inactive while the component is added, which keeps its start-up from running
    // until the bad list is in place. Activating it then makes the manager check the list, log it
    // and replace it.
    holder.SetActive(false);
    PlayerAbilityMgr& manager = holder.AddComponent<PlayerAbilityMgr>();
    manager.LevelExp = {0, -5};  // what a broken scene could give
    holder.SetActive(true);
    EXPECT_TRUE(log.Contains("LevelExp"));
    EXPECT_EQ(manager.LevelExp, std::vector<int>{PlayerAbilityMgr::kDefaultLevelExp});
    // The check at activation has passed by now, so an empty list set later reaches nextLevelExp
    // directly. It has to answer with the default instead of reading a last entry that does not
    // exist.
    manager.LevelExp = {};
    EXPECT_EQ(manager.nextLevelExp(), PlayerAbilityMgr::kDefaultLevelExp);
}

TEST_F(RunFixture, OffersPickDistinctWeightedCardsAndAPickAtTheLastLevelLeavesThePool) {
    BuildScene();
    PlayerAbilityMgr& manager = StartAbilities();
    engine.RunFor(3.5);  // the opening sequence
    // Keep two entries: a pool of two shows two cards and hides the third.
    std::erase_if(manager.abilityRandomList, [](const auto& e) { return e.first != "nTW" && e.first != "qnb"; });
    platform::Random::InitState(5);
    // One level below the last, so a single pick brings the ability to its end and takes it out of
    // the pool. It stays in dicAbility, where its level is still needed.
    manager.dicAbility.at("qnb").level = manager.dicAbility.at("qnb").LastLevel() - 1;
    PlayerAbilityMgr::SelectionAbility(false);
    ASSERT_TRUE(engine.RunUntil([&] { return manager.isSelectShow; }, 3.0));
    EXPECT_EQ(std::set<std::string>(manager.listShowCase.begin(), manager.listShowCase.end()),
              (std::set<std::string>{"nTW", "qnb"}));
    EXPECT_EQ(shown[2], "");
    ASSERT_TRUE(engine.RunUntil([] { return platform::Time::TimeScale() == 0.0f; }, 5.0));
    // The draw decides the order of the cards, so the card of "qnb" is looked up. With two entries
    // in the pool it is in case 0 or case 1.
    const int qnbCard = manager.listShowCase[0] == "qnb" ? 0 : 1;
    manager.SelectionCase(qnbCard);
    EXPECT_FALSE(manager.abilityRandomList.contains("qnb"));
    EXPECT_TRUE(manager.dicAbility.contains("qnb"));
    ASSERT_TRUE(engine.RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, 5.0));
    manager.SelectionCase(0);  // no offer shown: nothing
    EXPECT_EQ(manager.dicAbility.at("nTW").level, 0);
}

TEST_F(RunFixture, ASecondLevelUpWaitsForTheFirstOfferAndEachPressAppliesItsShownCard) {
    BuildScene();
    PlayerAbilityMgr& manager = StartAbilities();
    engine.RunFor(3.5);
    // Both requests arrive before a frame runs, so they have to queue. The second must neither
    // replace the first offer nor be lost.
    PlayerAbilityMgr::SelectionAbility(true);
    PlayerAbilityMgr::SelectionAbility(true);
    for (int offer = 0; offer < 2; ++offer) {
        ASSERT_TRUE(engine.RunUntil([&] { return manager.isSelectShow; }, 4.0)) << offer;
        EXPECT_EQ(manager.listShowCase.size(), 3u);
        EXPECT_EQ(shown[1], manager.listShowCase[1]);
        engine.RunFor(0.3);
        // A copy, since the pick below may bring the next offer and refill listShowCase. The level
        // is then compared for the ability that was on the card when it was pressed.
        const std::string taken = manager.listShowCase[1];
        const int before = manager.dicAbility.at(taken).level;
        EXPECT_TRUE(manager.isPause);
        manager.SelectionCase(1);
        EXPECT_EQ(manager.dicAbility.at(taken).level, before + 1) << offer;
        // After the first pick one offer is still waiting, so the pause holds; after the second
        // nothing is pending and it ends. Releasing it too early would let the game run on between
        // the two choices.
        EXPECT_EQ(manager.isPause, offer == 0) << "the second offer is still pending";
    }
    ASSERT_TRUE(engine.RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, 5.0));
    engine.RunFor(3.0);
    EXPECT_FALSE(manager.isSelectShow);
    EXPECT_EQ(manager.PendingOffers(), 0);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(RunFixture, CheckItemSkipsItemsItCannotApplyAndGoesOn) {
    // The two items that cannot be applied stand at the front, so the levels checked below prove
    // that the list was worked through beyond them.
    GameDataMgr::playerData.selectItem = {"item999", "item007", "item001", "item008", "item002", "item006"};
    BuildScene();
    platform::LogCapture log;
    PlayerAbilityMgr& manager = StartAbilities();
    EXPECT_TRUE(log.Contains("item999"));
    EXPECT_TRUE(log.Contains("item007"));
    EXPECT_EQ(manager.dicAbility.at("qnb").level, 1);
    EXPECT_EQ(manager.dicAbility.at("nTW").level, 2) << "the damage item's first value";
    EXPECT_TRUE(manager.bSetLevel);
}

TEST_F(RunFixture, CodesOutsideTheOwnersChangeNothingAndReadLevel0) {
    BuildScene();
    PlayerAbilityMgr& manager = StartAbilities();
    // LevelUp with such a code must be a no-op, not an error, and GetLevel must answer 0 instead
    // of failing on a lookup. The 1001 after the loop shows that a known code does take its
    // levels.
    for (const int code : {999, 5000, 3001}) {
        manager.LevelUp(code, 3);
        EXPECT_EQ(manager.GetLevel(code), 0) << code;
    }
    manager.LevelUp(1001, 2);
    EXPECT_EQ(manager.GetLevel(1001), 2);
}

TEST_F(RunFixture, TheSkinBonusAppliesOncePerRunClampedToItsValues) {
    BuildScene();
    PlayerAbilityMgr& manager = StartAbilities();
    // Clearing the flag arms the bonus again. The first call uses it up: 99 is cut to LastLevel,
    // which also takes the ability from the pool. The second call then changes nothing, and "qnb"
    // was set to 0 beforehand so that this can be seen.
    manager.bIsSetCharacterLevel = false;  // the default skin has spent its bonus already
    manager.dicAbility.at("qnb").level = 0;
    manager.CharacterAbility("nTW", 99);
    const AbilityBind& damage = manager.dicAbility.at("nTW");
    EXPECT_EQ(damage.level, damage.LastLevel());
    EXPECT_FALSE(manager.abilityRandomList.contains("nTW"));
    manager.CharacterAbility("qnb", 2);
    EXPECT_EQ(manager.dicAbility.at("qnb").level, 0);
}

TEST_F(RunFixture, ASavedRunComesBackThroughTheSaveChainWithLevelsHealthHeatAndPendingOffer) {
    GameDataMgr::playerData.selectItem = {"item002"};
    BuildScene();
    PlayerAbilityMgr& manager = StartAbilities();
    engine.RunFor(3.5);
    manager.currentLevel = 4;
    manager.currecntExp = 7;
    manager.SelectionCase(0);
    PlayerAbilityMgr::SelectionAbility(false);
    ASSERT_TRUE(engine.RunUntil([&] { return manager.isSelectShow; }, 4.0));
    const std::vector<std::string> offered = manager.listShowCase;
    Player().SetHealth(Player().MaxHealth - 5);
    Player().SetOverheat(42.0f);
    Player().GetTransform().SetPosition({3.0f, 0.0f, -2.0f});
    // Both managers write their share in one SaveData call: the player manager the body, the
    // ability manager the levels and the open offer. Registering them by hand puts the save chain
    // itself under test.
    GameDataMgr::AddIngameSaveCallback(*players, [this](bool pause) { players->SaveData(pause); });
    GameDataMgr::AddIngameSaveCallback(manager, [&manager](bool pause) { manager.SaveData(pause); });
    GameDataMgr::SaveData(true);
    // Taken by value, so what the second scene does to the static ingameData cannot alter the
    // state it is compared with.
    const IngameData saved = GameDataMgr::ingameData;
    const int health = Player().health;
    ASSERT_EQ(saved.playerInfo.abilityInfos.at("qnb"), 1);
    ASSERT_EQ(saved.abilitySelectionList, offered);

    // The continued run, in a fresh scene.
    platform::Engine next{platform::EngineSettings{.frameRate = 30.0f, .seed = 12}};
    platform::EngineServices::AddStandardSystems(next);
    GameDataMgr::ingameData = saved;
    // The flag and the saved data must be in place before SetIngameCharacter and before the
    // ability manager starts, as the new scene is to restore instead of beginning afresh.
    GameDataMgr::isContinueState = true;
    // The offer open in the first run may have stopped time. Starting again from 1 makes the 0
    // checked further down the work of the restored offer.
    platform::Time::SetTimeScale(1.0f);
    platform::Scene& scene = next.ActiveScene();
    scene.CreateObject("Camera").SetTag("MainCamera");
    scene.CreateObject("JoystickController").AddComponent<JoystickController>();
    PlayerMgr& restoredPlayers = scene.CreateObject("PlayerMgr").AddComponent<PlayerMgr>();
    {
        const platform::LogCapture quiet;
        restoredPlayers.SetIngameCharacter([](Character&) {});
    }
    GiveSkin(restoredPlayers);
    PlayerAbilityMgr& restored = scene.CreateObject("LevelUpPanel").AddComponent<PlayerAbilityMgr>();
    next.RunFrames(3);
    PlayerCharacter& body = *restoredPlayers.playerCharacter;
    // selectItem still names "item002" in the continued run. A level of 2 would mean that the item
    // was applied again on top of the saved level.
    EXPECT_EQ(restored.dicAbility.at("qnb").level, 1) << "the item's level, applied once";
    EXPECT_EQ(restored.currentLevel, 4);
    EXPECT_EQ(restored.currecntExp, 7);
    EXPECT_EQ(body.health, health);
    EXPECT_FLOAT_EQ(body.Overheat(), 42.0f);
    EXPECT_NEAR(body.GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_TRUE(restored.isSelectShow);
    EXPECT_EQ(restored.listShowCase, offered);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
    restored.CharacterAbility("nTW", 3);
    EXPECT_EQ(restored.dicAbility.at("nTW").level, 0) << "the skin bonus came back with the levels";
    restored.SelectionCase(0);
    EXPECT_TRUE(next.RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, 5.0));
}

}  // namespace
}  // namespace game
