/*
 * Loads the whole game scene from its template and checks what the HUD shows and when it holds
 * time. The fixture lets the scene run briefly before it takes its pointers to the HUD, the
 * ability manager and the player. Tests then feed the HUD through the links in EnemyRunLinks,
 * press buttons by their scene path or change the player directly, and step the engine where a
 * change needs frames to show. Time scale and the result flag are static and outlive a test, so
 * the fixture puts both back afterwards.
 */
#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerParts.h"
#include "combat/player/PlayerRunLinks.h"
#include "combat/run/AbilityOfferView.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "combat/weapon/Weapon.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "foundation/util/CustomMathf.h"
#include "platform/core/Transform.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/radar/RadarController.h"
#include "stage/hud/UIAbilityCase.h"
#include "stage/hud/UICaracterMessage.h"
#include "stage/hud/UISkillButton.h"
#include "stage/session/IngameMgr.h"
#include "stage/tests/StageTestRig.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The whole game scene as shipped: session, HUD, player manager and arena.
constexpr const char* kPauseButton = "UI Root/HUD/PauseButton";

struct HudFixture : ::testing::Test {
    static constexpr int kIngameIndex = 5;

    // Declared before the engine, so it is constructed first and destroyed last: the data folder
    // is still there while the engine shuts down.
    const platform::ScopedDataFolder folder;
    // A frame lasts 0.02 seconds, the same as the fixed step. The tolerances further down are
    // built on that figure, so a new frame rate means working them out again.
    platform::Engine    engine{platform::EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f, .seed = 9}};
    IngameUIMgr*        hud = nullptr;
    PlayerAbilityMgr*   ability = nullptr;
    PlayerCharacter*    player = nullptr;

    void SetUp() override {
        PrepareStageEngine(engine);
        RegisterFoundationUiComponents();
        // This flag and the back key's state are static. A value left by an earlier test in the
        // same process would otherwise carry over into this load.
        GameDataMgr::isContinueState = false;
        platform::BackKey::Reset();
        engine.Scenes().Add(kIngameIndex, "Ingame", [](platform::Scene& scene) {
            platform::BuildSceneFromTemplate(scene, *platform::Resources::LoadPrefab("Scenes/Ingame"));
        });
        engine.LoadSceneImmediate(kIngameIndex);
        // Ten frames pass before the pointers are read, so the scene's components have had updates
        // by then.
        engine.RunFor(0.2);
        hud = IngameUIMgr::Instance();
        ability = PlayerAbilityMgr::_instance.Get();
        player = PlayerMgr::Instance().playerCharacter.Get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // three pointers without checking them again.
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(ability, nullptr);
        ASSERT_NE(player, nullptr);
    }

    // Runs while the engine member still exists. The scale is put back because a test that fails
    // while paused would leave it at 0.
    void TearDown() override {
        CustomMathf::SetTimeScale(1.0f);
        IngameMgr::isResult = false;
        ResourceMgr::DestroyInstance();
    }

    // Takes a path below the HUD root. A missing object or label gives a marker text holding the
    // path, so a comparison fails with a readable message instead of a null access.
    static std::string Text(const char* path) {
        const platform::GameObject* object = platform::GameObject::Find(std::string("UI Root/HUD/") + path);
        const platform::Label* label = object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
        return label != nullptr ? label->Text() : "<no label " + std::string(path) + ">";
    }
};

TEST_F(HudFixture, CountersShowWhatTheirFeedsReport) {
    EnemyRunLinks::weave(2);
    AbilityOfferView::setLevel(3);
    EnemyRunLinks::enemyKill(12);
    // With 40 and 20 set, a report of 23 reads as 3 out of 20, and the gauge stands at 3 / 20 =
    // 0.15.
    EnemyRunLinks::setRemainWaveInfo(40, 20);
    EnemyRunLinks::updateRemainWaveInfo(23);
    // Moving the start back 75 seconds gives 1 minute 15. The two frames that follow add only 0.04
    // seconds, too little to reach 01:16.
    ability->startTime = platform::Time::GameTime() - 75.0f;
    engine.RunFrames(2);   // the clock is the ability manager's; the label follows a frame on

    EXPECT_EQ(Text("Wave"), "Wave 2");
    EXPECT_EQ(Text("Level"), "Lv.03");
    EXPECT_EQ(Text("Kill/Value"), "12");
    EXPECT_EQ(Text("RemainEnemyBar/Value"), "3/20");
    EXPECT_NEAR(hud->remainEnemyCountGauge->Value(), 0.15f, 1e-5f);
    EXPECT_EQ(Text("Timer"), "01:15");
    EXPECT_EQ(Text("HealthBar/Value"), std::to_string(player->Health) + " / " + std::to_string(player->MaxHealth));
}

TEST_F(HudFixture, TheSceneRadarIsSetUpAndTheCashShopIsAtHand) {
    ASSERT_NE(hud->radarController.Get(), nullptr);
    EXPECT_TRUE(hud->radarController->IsInitialized());
    // Tested before the call because a link can be empty: the HUD's links go when the HUD does.
    ASSERT_TRUE(EnemyRunLinks::getRadarDot);
    EXPECT_NE(EnemyRunLinks::getRadarDot(), nullptr);
    ASSERT_NE(hud->cashShop.Get(), nullptr);
    EXPECT_FALSE(hud->cashShop->ActiveSelf());
}

TEST_F(HudFixture, CountersWithoutAHudDoNothing) {
    // The fixture's hud pointer dangles from here on, so the rest of the test uses only static
    // calls. Weave and SetLevel have no expectation of their own; returning normally without an
    // instance is what is checked.
    platform::Object::DestroyImmediate(&hud->GetGameObject());
    EXPECT_EQ(IngameUIMgr::Instance(), nullptr);
    IngameUIMgr::Weave(3);
    IngameUIMgr::SetLevel(2);
    EXPECT_FALSE(EnemyRunLinks::weave) << "the HUD's links leave with it";
}

TEST_F(HudFixture, ASkillCooldownOf5_5SecondsIsReady4_5SecondsAfterUse) {
    UISkillButton& button = *hud->skillButton;
    button.GetGameObject().SetActive(true);   // hidden without a selected skill
    button.Setting(UISkillButton::kSupportingFire, 0.0f);
    ASSERT_TRUE(button.IsReady());
    const float usedAt = platform::Time::GameTime();
    ASSERT_TRUE(button.SkillCheck(5.5f));
    EXPECT_FALSE(button.SkillCheck(5.5f)) << "no second use while cooling down";
    // 5.5 - 4.4 leaves 1.1 seconds, shown as 00:01. A tenth of a second later the button is ready,
    // with a full second of the given cooldown cut off and the remaining time at 0.
    engine.RunFor(4.4);
    EXPECT_FALSE(button.IsReady());
    EXPECT_EQ(button.timer->Text(), "00:01");
    ASSERT_TRUE(engine.RunUntil([&button] { return button.IsReady(); }, 1.0));
    // The tolerance is one and a half frames, as readiness can only be seen on a frame boundary.
    EXPECT_NEAR(platform::Time::GameTime() - usedAt, 4.5f, 0.03f);
    EXPECT_FLOAT_EQ(button.currentTiem, 0.0f);
}

TEST_F(HudFixture, PauseStopsTimeAndResumeRestoresTheScaleItFound) {
    // A scale other than 1 tells restoring the found value apart from simply setting normal speed.
    CustomMathf::SetTimeScale(0.5f);
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    EXPECT_TRUE(hud->isOptionState);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
    engine.RunFrame();
    EXPECT_FALSE(platform::UiTestDriver::PressButton(kPauseButton)) << "the pause panel covers its button";
    // Time already stands at 0 here. Saving the scale again would record that 0, and continuing
    // would then leave the game stopped.
    hud->ClickOptionShow();   // reached some other way
    EXPECT_FLOAT_EQ(hud->currentTimeScale, 0.5f) << "a second show keeps the first one's saved scale";
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btContinue"));
    EXPECT_FALSE(hud->isOptionState);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.5f);
}

// The pause shows the scene's pause panel, and its continue button is the way back: a pause with
// no panel to show would stop the run for good.
TEST_F(HudFixture, ThePauseShowsTheScenePausePanelAndItsContinueResumes) {
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    ASSERT_TRUE(hud->isOptionState);
    ASSERT_NE(hud->option.Get(), nullptr);
    // The panel must still be up after frames have run, not just at the moment of the press.
    engine.RunFrames(2);
    EXPECT_TRUE(hud->option->ActiveSelf());
    const platform::GameObject* panel = platform::GameObject::Find("UI Ingame/IngameOption");
    ASSERT_NE(panel, nullptr);
    // Stricter than the check on the panel's own flag: an inactive parent would also keep it off
    // the screen.
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btContinue"));
    EXPECT_FALSE(hud->isOptionState);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(HudFixture, TimeResumesOnlyWhenTheLastHolderLetsGo) {
    GameDataMgr::playerData.crystal = 0;
    GameDataMgr::playerData.selectSkills = {std::string(UISkillButton::kSupportingFire)};
    hud->OnClickBuyInitTimeSkill();   // too few crystals: the box offering the cash shop holds time
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
    // Opens and closes the pause on top of the box. Closing it must not restart time, because the
    // box is a second holder; only its Cancel brings the scale back to 1.
    hud->ClickOptionShow();   // the box covers the pause button; reached some other way
    hud->ClickOptionHide();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f) << "the offer still holds time";
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Popup/Frame/Choose/Cancel"));
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_EQ(GameDataMgr::playerData.crystal, 0);
}

TEST_F(HudFixture, TheBackKeyTogglesThePauseOnlyWhileThePlayerLivesAndNoResultIsShown) {
    platform::BackKey::Tap();
    engine.RunFrame();
    EXPECT_TRUE(hud->isOptionState);
    platform::BackKey::Tap();
    engine.RunFrame();
    EXPECT_FALSE(hud->isOptionState);

    IngameMgr::isResult = true;
    platform::BackKey::Tap();
    engine.RunFrame();
    // The press itself succeeds, so nothing covers the button: it is the HUD that refuses to pause
    // once the result is flagged.
    EXPECT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    EXPECT_FALSE(hud->isOptionState) << "neither the back key nor the pause button after the result";
    // Cleared so that the next refusal can only come from the player being dead.
    IngameMgr::isResult = false;

    player->isDead = true;
    EXPECT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    EXPECT_FALSE(hud->isOptionState);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(HudFixture, TakingTheWeaponDamageCardRaisesTheDamagePerHit) {
    const Weapon* weapon = player->playerParts->WeaponRight.Get();
    ASSERT_NE(weapon, nullptr);
    const int before = weapon->damage;
    // Leaves a single ability to draw from, which fixes what Case1 shows and keeps Case2 hidden.
    // It has to happen before the selection is requested.
    std::erase_if(ability->abilityRandomList, [](const auto& entry) { return entry.first != "nTW"; });
    PlayerAbilityMgr::SelectionAbility(false);
    ASSERT_TRUE(engine.RunUntil([this] { return ability->isSelectShow; }, 5.0));
    engine.RunFrame();
    const auto* card = platform::GameObject::Find("UI Root/HUD/AbilitySelection/Case1")->GetComponent<UIAbilityCase>();
    EXPECT_EQ(card->id, "nTW");
    EXPECT_NE(card->abilityName->Text().find("Lv. 1"), std::string::npos) << card->abilityName->Text();
    const platform::Transform* second = hud->GetTransform().Find("AbilitySelection/Case2");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetGameObject().ActiveSelf()) << "one card offered";

    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/HUD/AbilitySelection/Case1"));
    EXPECT_EQ(ability->dicAbility.at("nTW").level, 1);
    // The weapon pointer was taken before the offer, so this also shows that the card changes the
    // weapon in hand rather than replacing it.
    EXPECT_GT(weapon->damage, before);
    EXPECT_TRUE(engine.RunUntil([card] { return !card->GetGameObject().ActiveSelf(); }, 0.5))
        << "an answered offer leaves the screen once faded out";
}

TEST_F(HudFixture, AnEnemyHitNumberRisesTo100AndIsGoneWhenItsAnimationEnds) {
    EnemyRunLinks::enemyHit(player->GetTransform().Position(), 42);
    EnemyRunLinks::enemyCritical(player->GetTransform().Position(), 99);
    // Searches the scene anew on each call, since the messages are destroyed during the test and a
    // stored list would go stale.
    const auto messages = [] {
        return platform::Engine::Current().ActiveScene().FindObjectsOfType<UICaracterMessage>();
    };
    ASSERT_EQ(messages().size(), 2u);
    // The search order is not relied on: the ordinary number is the one that moves up, and the
    // other is the critical.
    UICaracterMessage* hit = messages()[0]->isUpmove ? messages()[0] : messages()[1];
    UICaracterMessage* critical = hit == messages()[0] ? messages()[1] : messages()[0];
    EXPECT_EQ(hit->uiLabel->Text(), "42");
    EXPECT_EQ(critical->uiLabel->Text(), "Critical\n99");
    engine.RunFor(0.3);
    // 0.3 seconds at 200 units a second is 60; one frame moves 4 units, hence the tolerance of
    // 4.1.
    EXPECT_NEAR(hit->height, 60.0f, 4.1f) << "200 units a second";
    engine.RunFor(0.3);
    // Unchecked, 0.6 seconds would give 120. The rise ends on the first frame that reaches 100, so
    // the height stays within 100 to 104.
    EXPECT_GE(hit->height, 100.0f);
    EXPECT_LT(hit->height, 100.0f + 200.0f / 50.0f + 1e-3f) << "one frame past 100 at most";
    EXPECT_FLOAT_EQ(critical->height, 150.0f) << "a critical number keeps its height";
    engine.RunFor(0.5);
    EXPECT_TRUE(messages().empty());
}

TEST_F(HudFixture, TheHeatBarBlinksWhileFiringIsLockedAndComesBackOpaque) {
    player->isAttackPossibility = false;
    engine.RunFor(0.3);
    EXPECT_TRUE(hud->isOverHeatCoroutin);
    EXPECT_LT(hud->overheatGauge->backgroundWidget->Alpha(), 0.5f);
    player->isAttackPossibility = true;
    engine.RunFrames(2);
    EXPECT_FALSE(hud->isOverHeatCoroutin);
    // The blink can end at any alpha, so stopping it has to set the bar back to opaque explicitly.
    EXPECT_FLOAT_EQ(hud->overheatGauge->backgroundWidget->Alpha(), 1.0f);
}

TEST_F(HudFixture, ARaisedMaximumHealthWidensTheHealthBarInProportionUpToItsRoom) {
    const int width = hud->defaulthealthWidth;
    ASSERT_EQ(player->MaxHealth, 300);
    EXPECT_EQ(hud->defaultHealth, 300) << "the player's starting maximum";
    EXPECT_EQ(hud->healthGauge->BarWidget()->width, width);
    // Without spare room the bar could not grow, and the first two cases would mean nothing.
    ASSERT_GT(hud->healthBarRoom, width);
    struct Case {
        int             level;                  // of the character's Health slot, as the cards raise it
        int             maxHealth;
        int             barWidth;
    };
    const Case cases[] = {
        {1, 360, width * 360 / 300},
        {3, 480, width * 480 / 300},
        {5, 600, hud->healthBarRoom},           // twice the start would leave the room
    };
    for (const Case& c : cases) {
        // The levels are applied to the same player in turn without adding up. Each gives 60 over
        // the starting 300, so level 3 is 300 + 180 = 480 whatever came before.
        player->SetAbilityLevelUp(2, 0, static_cast<int>(PlayerCharacter::Ability::Value::Health), c.level);
        EXPECT_EQ(player->MaxHealth, c.maxHealth) << c.level;
        EXPECT_EQ(hud->healthGauge->BarWidget()->width, c.barWidth) << c.level;
        EXPECT_FLOAT_EQ(hud->healthGauge->Value(), 1.0f) << c.level;
        EXPECT_EQ(hud->healthGauge->foregroundWidget->width, c.barWidth) << "the fill follows: " << c.level;
    }
}

// Colour needs both a colon and a placeholder: the second text has no colon and the third no
// placeholder, so neither is coloured. The value 15.0 is written as 15, without decimals.
TEST(UIAbilityCaseText, AValueTextIsColouredAndFormattedOnlyWithANumberedPlaceholder) {
    struct Case { const char* text; float value; const char* shown; };
    const Case cases[] = {
        {"Damage: +{0}%", 15.0f, "[000000]Damage:[0c10c7] +15%"},
        {"Heals {0} per second", 2.0f, "Heals 2 per second"},
        {"A fixed sentence: no number", 3.0f, "A fixed sentence: no number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIAbilityCase::ValueText(c.text, c.value), c.shown) << c.text;
    }
}

}  // namespace
}  // namespace game
