/*
 * Clicks the widgets of the shipped game scene one at a time and checks what the player sees
 * afterwards. Each row of the table pairs a widget's path with one function that brings it on
 * screen and another that checks the outcome. The parametrised test runs the first, clicks,
 * advances one frame and runs the second, with the fixture carrying state between them. A last
 * test compares the table with the scene's pressable widgets in both directions, so neither can
 * change without the other.
 */
#include "combat/run/PlayerAbilityMgr.h"
#include "foundation/tests/ShippedWidgets.h"
#include "foundation/ui/UILoading.h"
#include "platform/time/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiTestDriver.h"
#include "services/native/HexolithNative.h"
#include "services/native/ReviewPopup.h"
#include "stage/hud/UIAbilityCase.h"
#include "stage/hud/UISkillButton.h"
#include "stage/tests/ScreensRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <string>

namespace game::testing {
namespace {

using platform::UiTestDriver;

// Declared ahead because the row's function types name the fixture, while the fixture's full
// definition comes further down.
struct GameSceneWiring;

// One widget of the shipped game scene: how it is brought on screen, and what a player sees once
// it is pressed.
struct GameSceneRow {
    // The path does three jobs: it is what gets clicked, the key matched against the scene scan,
    // and the source of the test's name. A renamed object in the scene therefore needs its row
    // changed.
    const char*         button;
    // Shown as the trace when a check in the row fails.
    const char*         does;
    std::function<void(GameSceneWiring&)> arrange;
    std::function<void(GameSceneWiring&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace. It
// makes failures print the widget's path and not the bytes of the struct.
void PrintTo(const GameSceneRow& row, std::ostream* out) {
    *out << row.button;
}

constexpr const char* kPauseButton = "UI Root/HUD/PauseButton";
constexpr const char* kSkillButton = "UI Root/HUD/SkillButton";
constexpr const char* kBuyInitTime = "UI Root/HUD/SkillButton/BuyInitTime";
constexpr const char* kPausePanel = "UI Ingame/IngameOption";

// The widgets of the game scene that belong to the lobby's cash shop template: its table presses
// them; here the shop stands in under its name.
constexpr std::string_view kLobbyCashShop = "UI Root/CashShop/";

// Joins the test base class with the screens rig, so that the functions in the rows can reach
// screens, player, ads and network through one reference.
struct GameSceneWiring : ::testing::Test, ScreensRig {
    void Press(const std::string& path) {
        // A fatal assertion leaves only this helper, and the caller carries on. The row test looks
        // for such failures once the arranging is done.
        ASSERT_TRUE(UiTestDriver::PressButton(path)) << path;
        Engine().RunFrame();
    }
    void Enter() { EnterRun(); }
    void EnterWithSkill() {
        // The skill is selected before the run is entered, so that it is already there when the
        // HUD's button is set up.
        GameDataMgr::playerData.selectSkills = {std::string(UISkillButton::kSupportingFire)};
        EnterRun();
    }
    void Pause() {
        Enter();
        // The panel is opened through the real pause button, so these rows also depend on that
        // button working.
        Press(kPauseButton);
    }
    void DieWithPurse(int gold, int crystal) {
        // The purse is filled before the run begins, and each row chooses amounts that either
        // cover an offer or fall short of it.
        GameDataMgr::playerData.gold = gold;
        GameDataMgr::playerData.crystal = crystal;
        Enter();
        Die();
        Engine().RunFrame();
        ASSERT_TRUE(Shown(Revival()));
    }
    void OpenResult(int runGold) {
        Enter();
        // The run's gold is kept apart from the player's purse. It is set after entering the run
        // and before the result is opened, which takes its sum from it.
        GameDataMgr::ingameData.playerInfo.gold = runGold;
        session->ShowResult();
        Engine().RunFrame();
        ASSERT_TRUE(Shown(Result()));
    }
    // The store-review prompt over the result: the run that makes it due is the third counted.
    void PromptReview() {
        // The stored count has to be in place before init; opening the result then brings it from
        // 2 to 3, and the prompt appears.
        platform::Prefs::Shared().SetInt("ReviewCount", 2);
        HexolithNative::Instance().init();
        OpenResult(100);
        ASSERT_TRUE(ShownAt("UI Root/ReviewPopup/Frame/Choose"));
    }
    // The level-up offer: the experience of one level, as kills bring it.
    void OfferCards() {
        Enter();
        PlayerAbilityMgr& ability = *PlayerAbilityMgr::_instance;
        // The experience is held back until the run is no longer paused at its start.
        ASSERT_TRUE(Engine().RunUntil([&ability] { return !ability.isPause; }, 10.0)) << "the run starts";
        // Exactly the amount missing for one level, so that a single offer is raised.
        PlayerAbilityMgr::EnemyDead(static_cast<float>(ability.nextLevelExp()));
        ASSERT_TRUE(Engine().RunUntil([] { return ShownAt("UI Root/HUD/AbilitySelection/Case3"); }, 5.0)) << "three cards are offered";
        Engine().RunFrame();   // the cards take touches once their panel has begun to show
    }
    // Gives an empty string when the card does not exist, which ExpectTaken then reports as a
    // failure.
    std::string CardId(int card) const {
        const platform::GameObject* object = platform::GameObject::Find("UI Root/HUD/AbilitySelection/Case" + std::to_string(card));
        return object != nullptr ? object->GetComponent<UIAbilityCase>()->id : std::string();
    }
    void ExpectTaken(const std::string& id) const {
        const PlayerAbilityMgr& ability = *PlayerAbilityMgr::_instance;
        ASSERT_FALSE(id.empty());
        // Stops here if the ability was not added, since at() below would throw for a missing key.
        ASSERT_NE(ability.dicAbility.find(id), ability.dicAbility.end()) << id;
        // Level 1 means the ability was taken for the first time by this click.
        EXPECT_EQ(ability.dicAbility.at(id).level, 1) << id;
        EXPECT_FALSE(ability.isSelectShow);
    }
    static float TimeScale() { return platform::Time::TimeScale(); }
    static bool ShownAt(const char* path) {
        const platform::GameObject* object = platform::GameObject::Find(path);
        // An object that is missing or has an inactive parent counts as not shown, so a widget
        // inside a closed panel gives false even if it is itself active.
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Noted while the offer is open, because the check runs after the cards have been used.
    std::string pickedCard;
    bool reviewAnswered = false;
};

// The functions capture nothing from outside and the table is constant, so whatever a check needs
// from its arranging step travels in the fixture, which is new for each test.
const GameSceneRow kRows[] = {
    // The HUD.
    {"UI Root/HUD/PauseButton", "stops the game and shows the pause panel", [](GameSceneWiring& t) { t.Enter(); },
     [](GameSceneWiring& t) {
         EXPECT_TRUE(t.Shown(t.Option()));
         EXPECT_TRUE(t.hud->isOptionState);
         EXPECT_FLOAT_EQ(GameSceneWiring::TimeScale(), 0.0f);
     }},
    {"UI Root/HUD/SkillButton", "calls the supporting fire and starts the cooldown",
     [](GameSceneWiring& t) {
         t.EnterWithSkill();
         // Without this, a button that was never ready would pass the check below.
         ASSERT_TRUE(t.hud->skillButton->IsReady());
     },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(t.hud->skillButton->IsReady());
         EXPECT_TRUE(t.hud->skillButton->timer->GetGameObject().ActiveSelf());
     }},
    {"UI Root/HUD/SkillButton/BuyInitTime", "pays 10 crystals and calls the skill again at once",
     [](GameSceneWiring& t) {
         GameDataMgr::playerData.crystal = 50;
         t.EnterWithSkill();
         PlayerAbilityMgr::_instance->LevelExp = {1000000};   // no level-up offer stops the wait
         // This is the first use of the skill; the click under test pays for the second.
         t.Press(kSkillButton);
         ASSERT_TRUE(t.Engine().RunUntil([] { return GameSceneWiring::ShownAt(kBuyInitTime); }, 60.0)) << "offered once the skill's effect ends";
     },
     [](GameSceneWiring& t) {
         // 50 crystals less the price of 10.
         EXPECT_EQ(GameDataMgr::playerData.crystal, 40);
         EXPECT_FALSE(t.hud->skillButton->IsReady()) << "used again, so cooling down again";
         EXPECT_FALSE(GameSceneWiring::ShownAt(kBuyInitTime));
     }},
    {"UI Root/HUD/AbilitySelection/Case1", "takes the first card's ability", [](GameSceneWiring& t) {
         t.OfferCards();
         // The offered abilities are not fixed in this table, so the id is read from the card
         // before it is clicked.
         t.pickedCard = t.CardId(1);
     },
     [](GameSceneWiring& t) { t.ExpectTaken(t.pickedCard); }},
    {"UI Root/HUD/AbilitySelection/Case2", "takes the second card's ability", [](GameSceneWiring& t) {
         t.OfferCards();
         t.pickedCard = t.CardId(2);
     },
     [](GameSceneWiring& t) { t.ExpectTaken(t.pickedCard); }},
    {"UI Root/HUD/AbilitySelection/Case3", "takes the third card's ability", [](GameSceneWiring& t) {
         t.OfferCards();
         t.pickedCard = t.CardId(3);
     },
     [](GameSceneWiring& t) { t.ExpectTaken(t.pickedCard); }},

    // The message box on the HUD's stack.
    {"UI Root/Popup/Frame/Choose/Ok", "opens the cash shop on the page the player was short of",
     [](GameSceneWiring& t) {
         t.DieWithPurse(0, 0);
         // With an empty purse the 500 gold cannot be paid, and the press brings up the question
         // whose buttons are tested here.
         t.Press("RevivalSelection/Frame/GoldOffer/btGold");
     },
     [](GameSceneWiring& t) {
         EXPECT_EQ(t.cashShop->pages, std::vector<GoodsType>{GoodsType::Gold});
         EXPECT_TRUE(t.Shown(*t.cashShop));
         EXPECT_FALSE(t.BoxShown());
     }},
    {"UI Root/Popup/Frame/Choose/Cancel", "closes the question and leaves the popup as it was",
     [](GameSceneWiring& t) {
         t.DieWithPurse(0, 0);
         t.Press("RevivalSelection/Frame/GoldOffer/btGold");
     },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(t.BoxShown());
         EXPECT_TRUE(t.cashShop->pages.empty());
         EXPECT_TRUE(t.Shown(t.Revival()));
     }},
    {"UI Root/Popup/Frame/Accept/Ok", "closes the notice",
     [](GameSceneWiring& t) {
         t.DieWithPurse(0, 0);
         // The connection is cut only once the popup is open. The video button then raises a
         // notice with a single Ok, a different layout from the two-button question above.
         t.network->SetReachable(false);
         t.Press("RevivalSelection/Frame/btVideo");
         ASSERT_TRUE(t.BoxShown());
     },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(t.BoxShown());
         EXPECT_TRUE(t.Shown(t.Revival()));
     }},

    // The store-review prompt.
    {"UI Root/ReviewPopup/Frame/Choose/Ok", "takes the player to the store page and asks no more",
     [](GameSceneWiring& t) { t.PromptReview(); },
     [](GameSceneWiring&) {
         EXPECT_EQ(GameDataMgr::playerData.reviewState, 1);
         EXPECT_FALSE(GameSceneWiring::ShownAt("UI Root/ReviewPopup/Frame"));
     }},
    {"UI Root/ReviewPopup/Frame/Choose/Cancel", "closes the prompt for now",
     [](GameSceneWiring& t) { t.PromptReview(); },
     [](GameSceneWiring& t) {
         // The state stays at 0, where accepting sets it to 1.
         EXPECT_EQ(GameDataMgr::playerData.reviewState, 0);
         EXPECT_FALSE(GameSceneWiring::ShownAt("UI Root/ReviewPopup/Frame"));
         EXPECT_TRUE(t.Shown(t.Result()));
     }},
    {"UI Root/ReviewPopup/Frame/Accept/Ok", "runs the accept-only prompt's answer and closes it",
     [](GameSceneWiring& t) {
         t.Enter();
         // The prompt is raised directly with its own callback. Since that callback does the
         // hiding, the check sees both that the answer ran and that the prompt closed.
         ReviewPopup::SetAcceptPopup("Thank you", [&t] {
             t.reviewAnswered = true;
             ReviewPopup::Hide();
         });
         // One frame puts the prompt on screen so that it can take the click.
         t.Engine().RunFrame();
     },
     [](GameSceneWiring& t) {
         EXPECT_TRUE(t.reviewAnswered);
         EXPECT_FALSE(GameSceneWiring::ShownAt("UI Root/ReviewPopup/Frame"));
     }},

    // The revival popup.
    {"RevivalSelection/Frame/GoldOffer/btGold", "revives for 500 gold", [](GameSceneWiring& t) { t.DieWithPurse(600, 0); },
     [](GameSceneWiring& t) {
         // 600 less 500; with no crystals in the purse, the payment can only have been in gold.
         EXPECT_EQ(GameDataMgr::playerData.gold, 100);
         EXPECT_TRUE(t.Player().IsReviving());
         EXPECT_FALSE(t.Shown(t.Revival()));
     }},
    {"RevivalSelection/Frame/CrystalOffer/btCrystal", "revives for 100 crystals",
     [](GameSceneWiring& t) { t.DieWithPurse(0, 150); },
     [](GameSceneWiring& t) {
         EXPECT_EQ(GameDataMgr::playerData.crystal, 50);
         EXPECT_TRUE(t.Player().IsReviving());
         EXPECT_FALSE(t.Shown(t.Revival()));
     }},
    {"RevivalSelection/Frame/FreeOffer/btFree", "revives for free", [](GameSceneWiring& t) { t.DieWithPurse(0, 0); },
     [](GameSceneWiring& t) {
         // Unlike the paid offers, this one is given up to 5 s before the player has to be
         // reviving.
         EXPECT_TRUE(t.Engine().RunUntil([&t] { return t.Player().IsReviving(); }, 5.0));
         EXPECT_FALSE(t.Shown(t.Revival()));
     }},
    {"RevivalSelection/Frame/btVideo", "plays a video that pays 15 crystals",
     [](GameSceneWiring& t) {
         t.DieWithPurse(0, 0);
         // An ad must be loaded before the click, so that the press has one to show.
         t.ads->Load();
     },
     [](GameSceneWiring& t) {
         ASSERT_TRUE(t.ads->IsShowing());
         // The reward comes before the close, as when a video is watched to its end; the payment
         // is then checked after a second.
         t.ads->Reward();
         t.ads->Close();
         t.Engine().RunFor(1.0);
         EXPECT_EQ(GameDataMgr::playerData.crystal, 15);
         EXPECT_TRUE(t.Shown(t.Revival())) << "the video does not revive";
     }},
    {"RevivalSelection/Frame/btJump", "skips the revival: the result opens", [](GameSceneWiring& t) { t.DieWithPurse(0, 0); },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(t.Shown(t.Revival()));
         EXPECT_TRUE(t.Shown(t.Result()));
     }},

    // The result screen.
    {"IngameResult/Frame/btAD", "plays a video that doubles the run's gold",
     [](GameSceneWiring& t) {
         t.OpenResult(120);
         t.ads->Load();
     },
     [](GameSceneWiring& t) {
         ASSERT_TRUE(t.ads->IsShowing());
         t.ads->Reward();
         t.ads->Close();
         t.Engine().RunFor(2.0);
         // Twice the run's 120 gold, in the stored sum as well as in its label.
         EXPECT_EQ(t.Result().gold, 240);
         EXPECT_EQ(t.Result().lbGold->Text(), "+240");
     }},
    {"IngameResult/Frame/btLobby", "pays the run's gold and leaves for a lobby",
     [](GameSceneWiring& t) {
         GameDataMgr::playerData.gold = 1000;
         t.OpenResult(120);
     },
     [](GameSceneWiring& t) {
         // Any scene other than the game scene satisfies this, so the row does not depend on which
         // lobby is opened.
         EXPECT_TRUE(t.stage->RunUntil([&t] { return t.Engine().ActiveScene().BuildIndex() != StageRig::kIngameIndex; }, 5.0f));
         // 1000 in the purse plus the run's 120.
         EXPECT_EQ(GameDataMgr::playerData.gold, 1120);
     }},

    // The pause panel.
    {"UI Ingame/IngameOption/Frame/btShadow", "turns shadows on", [](GameSceneWiring& t) { t.Pause(); },
     [](GameSceneWiring& t) {
         // One press switches the option over, so this result relies on shadows being off when the
         // run starts; the two sound rows rely on theirs being on.
         EXPECT_TRUE(GameDataMgr::optionData.shadowEffect);
         EXPECT_EQ(t.Option().lbShadowEffectBt->Text(), "ON");
     }},
    {"UI Ingame/IngameOption/Frame/btSound", "silences the effects", [](GameSceneWiring& t) { t.Pause(); },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(GameDataMgr::optionData.effectSound);
         EXPECT_EQ(t.Option().lbEffectSountBt->Text(), "OFF");
     }},
    {"UI Ingame/IngameOption/Frame/btMusic", "stops the music", [](GameSceneWiring& t) { t.Pause(); },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(GameDataMgr::optionData.backgroundSound);
         EXPECT_EQ(t.Option().lbEffectBackgroundBt->Text(), "OFF");
     }},
    {"UI Ingame/IngameOption/Frame/btSave", "writes the manual slot and shows its date", [](GameSceneWiring& t) { t.Pause(); },
     [](GameSceneWiring& t) {
         EXPECT_TRUE(GameDataMgr::IsUserSaveData());
         EXPECT_FALSE(t.Option().lbSavedDate->Text().empty());
     }},
    {"UI Ingame/IngameOption/Frame/btLoad", "loads the run kept in the manual slot",
     [](GameSceneWiring& t) {
         // The saved run is to load into this same scene, so the stage number has to be set before
         // the save is written.
         GameDataMgr::stageID = StageRig::kIngameIndex;
         t.Pause();
         t.Press("UI Ingame/IngameOption/Frame/btSave");
         // Loading leads back to a scene with the same index, which therefore cannot show that a
         // change took place. This marker object disappears only when the old scene is unloaded.
         t.Engine().ActiveScene().CreateObject("LeftScene");
     },
     [](GameSceneWiring& t) {
         EXPECT_TRUE(t.stage->RunUntil([] { return platform::GameObject::Find("LeftScene") == nullptr; }, 5.0f));
         EXPECT_TRUE(GameDataMgr::IsLoadedGame);
     }},
    {"UI Ingame/IngameOption/Frame/btContinue", "hides the pause panel and lets the game go on", [](GameSceneWiring& t) { t.Pause(); },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(t.Shown(t.Option()));
         EXPECT_FALSE(t.hud->isOptionState);
         // Hiding the panel is not enough: the time scale that the pause set to 0 must be back at
         // 1.
         EXPECT_FLOAT_EQ(GameSceneWiring::TimeScale(), 1.0f);
     }},
    {"UI Ingame/IngameOption/Frame/btExit", "ends the run: the result opens at normal speed", [](GameSceneWiring& t) { t.Pause(); },
     [](GameSceneWiring& t) {
         EXPECT_FALSE(t.Shown(t.Option()));
         EXPECT_TRUE(t.Shown(t.Result()));
         EXPECT_FLOAT_EQ(GameSceneWiring::TimeScale(), 1.0f);
     }},
};

struct GameSceneWiringRow : GameSceneWiring, ::testing::WithParamInterface<GameSceneRow> {};

TEST_P(GameSceneWiringRow, PressingTheWidgetDoesWhatItShows) {
    const GameSceneRow& row = GetParam();
    SCOPED_TRACE(row.does);
    row.arrange(*this);
    // A fatal assertion inside the arranging step returns only from its own function. Without this
    // line the test would go on to click a widget that was never set up.
    ASSERT_FALSE(HasFatalFailure());
    // Click fails for a widget that is covered or off screen, so the row proves that a player
    // could reach it.
    ASSERT_TRUE(UiTestDriver::Click(row.button)) << row.button << " is not on screen or something covers it";
    // Checks start one frame after the click, and rows whose effect takes longer run the engine
    // further themselves.
    Engine().RunFrame();
    row.check(*this);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "UI
// Root/HUD/PauseButton" becomes "UI_Root_HUD_PauseButton". Names must also be unique, so two paths
// may not differ only in the characters replaced here.
std::string RowName(const ::testing::TestParamInfo<GameSceneRow>& info) {
    std::string name;
    for (const char c : std::string_view(info.param.button)) {
        // The cast is needed because isalnum is undefined for negative char values.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(GameScene, GameSceneWiringRow, ::testing::ValuesIn(kRows), RowName);

// A widget added to the game scene without a row fails; so does a row whose widget is gone.
TEST_F(GameSceneWiring, EveryWidgetOfTheGameSceneHasARow) {
    EnterRun();
    std::set<std::string> shipped;
    // The popups are still closed at this point, yet they have rows too, so the scan has to list
    // widgets that are not on screen.
    for (const std::string& path : PressablePaths(Engine().ActiveScene())) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (path.rfind(kLobbyCashShop, 0) == 0) {
            continue;
        }
        shipped.insert(path);
        const bool covered = std::any_of(std::begin(kRows), std::end(kRows), [&path](const GameSceneRow& row) { return path == row.button; });
        // A non-fatal check, so one run names every widget that lacks a row.
        EXPECT_TRUE(covered) << path << " has no row";
    }
    for (const GameSceneRow& row : kRows) {
        // The set holds a path once at most, so the count is 1 if the widget exists and 0 if the
        // row is out of date.
        EXPECT_EQ(shipped.count(row.button), 1u) << "the row for " << row.button << " has no widget";
    }
}

}  // namespace
}  // namespace game::testing
