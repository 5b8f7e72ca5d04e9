// Level-up offers across a save and a continue, and against the player's death, through the
// shipped game scene: the cards are pressed as a player presses them.
#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RecordPrefs.h"
#include "platform/ui/Panel.h"
#include "stage/hud/UIAbilityCase.h"
#include "stage/hud/UISkillButton.h"
#include "stage/screens/ContinueGameCount.h"
#include "stage/tests/IngameSceneRig.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using platform::UiTestDriver;

constexpr double kOfferLimit = 6.0;    // the 2 s wait and the 2 s easing, with room

// Each case on a store of its own.
struct AbilityOfferRig : IngameSceneRig {
    // Feeds exactly the experience still missing, such as 20 when 10 of 30 are there, then runs a
    // frame so that the manager raises the level. Calls in a row therefore each work from the new
    // level's figures.
    void LevelUp() {
        PlayerAbilityMgr::EnemyDead(static_cast<float>(Abilities().nextLevelExp() - Abilities().currecntExp));
        engine->RunFrame();
    }
    // True once cards are up, a frame later so the cards have been laid out.
    bool WaitForCards(double limit = kOfferLimit) {
        if (!RunUntil([this] { return Abilities().isSelectShow; }, limit)) {
            return false;
        }
        engine->RunFrame();
        return true;
    }
    // Null for a slot that is missing or hidden. A card that is fading out is still active and
    // counts as shown.
    const UIAbilityCase* Card(int index) const {
        const platform::GameObject* card = platform::GameObject::Find(CardPath(index));
        return card != nullptr && card->ActiveInHierarchy() ? card->GetComponent<UIAbilityCase>() : nullptr;
    }
    std::vector<std::string> ShownCards() const {
        std::vector<std::string> ids;
        for (int index = 0; index < PlayerAbilityMgr::kCaseCount; ++index) {
            if (const UIAbilityCase* card = Card(index)) {
                ids.push_back(card->id);
            }
        }
        return ids;
    }
    // Presses a card as shown and checks that the ability it shows is the one raised.
    void Press(int index) {
        const UIAbilityCase* card = Card(index);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(card, nullptr) << "card " << index << " is not shown";
        // Copied before the press, so the check below still names the right ability if the card's
        // own id changes.
        const std::string id = card->id;
        const int before = Abilities().dicAbility.at(id).level;
        ASSERT_TRUE(UiTestDriver::PressButton(CardPath(index)));
        EXPECT_EQ(Abilities().dicAbility.at(id).level, before + 1) << "the pressed card raises the ability it shows";
    }
    // The paid reset is offered once the skill's effect ends; the helicopter's kills may bring
    // offers meanwhile, and each is answered.
    void WaitForPaidReset(const char* path) {
        const auto offered = [path] { return platform::GameObject::Find(path) != nullptr; };
        // Each wait ends on the reset or on an offer, whichever comes first. An offer is answered
        // and time brought back to full speed before the next pass, so every 30 s limit starts
        // with the game running.
        while (!offered()) {
            ASSERT_TRUE(RunUntil([this, &offered] { return offered() || Abilities().isSelectShow; }, 30.0));
            if (Abilities().isSelectShow) {
                engine->RunFrame();
                Press(0);
                ASSERT_TRUE(RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, 3.0));
            }
        }
    }
    // The first shown card with that ability, or the first card.
    int CardWith(const std::string& id) const {
        // The position in this list is used as a card slot by Press, which holds because cards
        // fill from the first slot without gaps. With no cards shown the result is 0, and Press
        // then fails on its own check.
        const std::vector<std::string> ids = ShownCards();
        const auto found = std::ranges::find(ids, id);
        return found != ids.end() ? static_cast<int>(found - ids.begin()) : 0;
    }
    // Takes every offer that opens, each within the limit of the one before; how many there were.
    int TakeEveryOffer() {
        int taken = 0;
        // A press clears isSelectShow, so the next wait is for a new offer. The loop ends when a
        // whole limit passes without one: with two owed it presses twice, waits in vain a third
        // time and returns 2.
        while (WaitForCards()) {
            Press(0);
            ++taken;
        }
        return taken;
    }
    std::map<std::string, int> Levels() const {
        std::map<std::string, int> levels;
        for (const auto& [id, bind] : Abilities().dicAbility) {
            levels[id] = bind.level;
        }
        return levels;
    }
    void ContinueInANewProcess() {
        StartProcess();
        // The stored run must already be recognised before the scene is entered, or a fresh run
        // would be compared with the saved one.
        ASSERT_TRUE(GameDataMgr::isContinueState);
        EnterRun(0.2);
    }
    // Past the resume countdown, when the continued run has no cards to show at once.
    void CountDown() {
        ASSERT_TRUE(RunUntil([this] { return Find<ContinueGameCount>().isStart; }, 6.0));
    }
    static void RenameFirstSavedCard(const std::string& id) {
        platform::Prefs& store = platform::Prefs::Shared();
        std::optional<IngameData> stored = RecordPrefs::Read<IngameData>(store, ProfileKeys::Main().ingameData);
        // The record must hold an offer, so this fits only a run saved with cards drawn. It edits
        // the store directly and so belongs after the save and before the next process reads it.
        ASSERT_TRUE(stored && stored->abilitySelectionList && !stored->abilitySelectionList->empty());
        stored->abilitySelectionList->front() = id;
        RecordPrefs::Write(store, ProfileKeys::Main().ingameData, *stored);
        store.Save();
    }
};

// Each row plays a run, pauses it to have it saved and continues it in a new process. Levels and
// heat per shot must match, cards that were up must be up again, and offers still owed must come
// exactly once.
TEST(AbilityOfferTest, ASavedRunGivesEachOwedCardAfterTheContinueAndKeepsItsHeatPerShot) {
    struct Case {
        const char* why;
        int         damageCards;        // taken before the owed offers are earned
        int         levelUps;           // earned, then the save
        double      secondsToSave;      // after the last level-up
        bool        renameFirstCard;    // the shown offer names an ability this run lacks
        bool        cardsUpOnContinue;
    };
    // 4.5 s lies past the 2 s wait and the 2 s easing, so the offer is up at the save. 0.5 s is
    // still inside the wait, so no card is shown and the continue starts with its countdown.
    const Case cases[] = {
        {"offer shown", 0, 1, 4.5, false, true},
        {"offer waiting", 0, 1, 0.5, false, false},
        {"offer queued behind a shown one", 0, 2, 4.5, false, true},
        {"three damage cards", 3, 0, 0.0, false, false},
        {"an unknown saved id", 0, 1, 4.5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AbilityOfferRig rig;
        rig.EnterRun();
        // Only damage cards advance the count. An offer without one is still answered, with its
        // first card, because the next offer needs this one out of the way.
        for (int taken = 0; taken < c.damageCards;) {
            rig.LevelUp();
            ASSERT_TRUE(rig.WaitForCards());
            const int index = rig.CardWith("nTW");
            taken += rig.Card(index)->id == "nTW" ? 1 : 0;
            rig.Press(index);
            ASSERT_TRUE(rig.RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, 3.0));
        }
        // The second level-up comes a frame after the first, so its offer has to queue behind the
        // one already under way.
        for (int level = 0; level < c.levelUps; ++level) {
            rig.LevelUp();
        }
        rig.engine->RunFor(c.secondsToSave);
        // These are copies, since the run they are taken from is gone once the new process starts.
        const std::vector<std::string> upBeforeSave = rig.ShownCards();
        const int owed = c.levelUps;
        const std::map<std::string, int> levels = rig.Levels();
        const float heatPerShot = rig.Player().overheatValue;
        ASSERT_GE(levels.at("nTW"), c.damageCards);
        rig.Pause();
        if (c.renameFirstCard) {
            rig.RenameFirstSavedCard("gone");
        }

        rig.ContinueInANewProcess();
        EXPECT_EQ(rig.Levels(), levels) << "the levels come back";
        EXPECT_FLOAT_EQ(rig.Player().overheatValue, heatPerShot) << "each damage level adds its heat again";
        EXPECT_EQ(rig.Abilities().isSelectShow, c.cardsUpOnContinue);
        if (c.cardsUpOnContinue) {
            std::vector<std::string> expected = upBeforeSave;
            if (c.renameFirstCard) {
                // The unknown id is dropped and the rest move up: saved as gone, B, C, the offer
                // shows B and C in slots 0 and 1.
                expected.erase(expected.begin());
            }
            EXPECT_EQ(rig.ShownCards(), expected) << "the cards fill from the first, none left blank";
            if (c.renameFirstCard) {
                // Slot 1 now holds a card that was moved, and Press checks that it raises the
                // ability it shows. This press already answers one owed offer, hence the 1 added
                // below.
                rig.Press(1);
                EXPECT_EQ(rig.TakeEveryOffer() + 1, owed);
                continue;
            }
        } else {
            rig.CountDown();
        }
        // In the damage row nothing is owed, so this also proves that the continue invents no
        // offer.
        EXPECT_EQ(rig.TakeEveryOffer(), owed) << "every card earned";
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    }
}

// The offer must survive a death at either stage: held back while the popup is open, given once
// after a revival, and dropped for good when the run goes to the result.
TEST(AbilityOfferTest, AnOfferMadeAsThePlayerDiesWaitsForTheRevivalAndNeverHoldsTheResultScreen) {
    struct Case {
        const char* why;
        double      secondsToDeath;     // after the level-up: inside the wait, or inside the easing
        bool        revive;             // gold; otherwise the popup is skipped to the result
    };
    const Case cases[] = {
        {"dead during the wait, revived", 1.0, true},
        {"dead during the easing, revived", 3.0, true},
        {"dead during the wait, to the result", 1.0, false},
        {"dead during the easing, to the result", 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AbilityOfferRig rig;
        rig.EnterRun();
        // Equal to the popup's default gold price, so the gold button can pay without sending the
        // player to the cash shop.
        GameDataMgr::playerData.gold = 500;
        rig.LevelUp();
        rig.engine->RunFor(c.secondsToDeath);
        // Taken before the death. It is empty when no cards have been drawn yet, and then only the
        // number of offers is checked after the revival.
        const std::vector<std::string> easing = rig.Abilities().listShowCase;
        rig.Die();
        // Long enough to expose an offer that was not held back: 1 s before the death and 3 s
        // after it make 4 s, well past the 2 s wait.
        rig.engine->RunFor(3.0);
        EXPECT_TRUE(rig.Shown(rig.Find<RevivalSelection>()));
        EXPECT_TRUE(rig.ShownCards().empty()) << "no cards over the revival popup";
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f) << "the popup's game goes on";
        if (!c.revive) {
            ASSERT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/btJump"));
            ASSERT_TRUE(rig.Shown(rig.Find<IngameResult>()));
            // Again longer than the wait and the easing together, so a late offer would have shown
            // itself.
            rig.engine->RunFor(5.0);
            EXPECT_TRUE(rig.ShownCards().empty());
            EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f) << "the result screen keeps the game running";
            continue;
        }
        ASSERT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/GoldOffer/btGold"));
        ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Player().isDead; }, 3.0));
        ASSERT_TRUE(rig.WaitForCards()) << "the offer comes back after the revival";
        if (!easing.empty()) {
            EXPECT_EQ(rig.ShownCards(), easing) << "with the cards it had";
        }
        // Exactly one: the death must neither lose the offer nor add a second.
        EXPECT_EQ(rig.TakeEveryOffer(), 1);
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    }
}

// Fades are measured in unscaled time, because the offer itself slows and stops game time while
// they play.
TEST(AbilityOfferTest, ThePanelFadesInWithItsShowClipAndOutWithItsHideClip) {
    AbilityOfferRig rig;
    rig.EnterRun();
    const platform::Panel& panel = *platform::GameObject::Find("UI Root/HUD/AbilitySelection")->GetComponent<platform::Panel>();
    EXPECT_FLOAT_EQ(panel.alpha, 0.0f) << "put in its hidden pose at the start";
    rig.LevelUp();
    // Waits directly instead of through WaitForCards, whose extra frame would let the fade move on
    // before its start is checked.
    ASSERT_TRUE(rig.RunUntil([&rig] { return rig.Abilities().isSelectShow; }, kOfferLimit));
    EXPECT_LT(panel.alpha, 0.2f) << "the show clip starts transparent";
    const double shown = static_cast<double>(platform::Time::UnscaledTime());
    ASSERT_TRUE(rig.RunUntil([&panel] { return panel.alpha == 1.0f; }, 1.0));
    EXPECT_NEAR(static_cast<double>(platform::Time::UnscaledTime()) - shown, 0.25, 0.05) << "the show clip's fade";
    // Time has to be fully stopped before the press, so that its way back to 1 starts from 0 and
    // is still under way when the shorter fade ends.
    ASSERT_TRUE(rig.RunUntil([] { return platform::Time::TimeScale() == 0.0f; }, 3.0));

    rig.Press(1);
    const double pressed = static_cast<double>(platform::Time::UnscaledTime());
    EXPECT_EQ(rig.ShownCards().size(), 3u) << "the cards stay while they fade out";
    ASSERT_TRUE(rig.RunUntil([&panel] { return panel.alpha == 0.0f; }, 1.0));
    EXPECT_NEAR(static_cast<double>(platform::Time::UnscaledTime()) - pressed, 0.25, 0.05) << "the hide clip's fade";
    ASSERT_TRUE(rig.RunUntil([&rig] { return rig.ShownCards().empty(); }, 0.1)) << "gone once faded out";
    EXPECT_LT(platform::Time::TimeScale(), 1.0f) << "while game time is still easing back";
    EXPECT_TRUE(rig.RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, 1.0));
}

// The pause panel and the paid reset's not-enough-goods box stop time over an offer; the cards,
// answered or not, must neither cover their buttons nor take their presses, and the offer goes on
// once they close.
TEST(AbilityOfferTest, NoCardCoversAScreenThatStopsTimeOverTheOffer) {
    constexpr const char* kPauseButton = "UI Root/HUD/PauseButton";
    constexpr const char* kContinue = "UI Ingame/IngameOption/Frame/btContinue";
    constexpr const char* kPaidReset = "UI Root/HUD/SkillButton/BuyInitTime";
    constexpr const char* kBoxCancel = "UI Root/Popup/Frame/Choose/Cancel";
    struct Case {
        const char* why;
        bool        answered;       // a card taken just before the screen opens
        const char* opener;
        const char* closer;
    };
    const Case cases[] = {
        {"answered, then paused", true, kPauseButton, kContinue},
        {"waiting for a card, then paused", false, kPauseButton, kContinue},
        {"answered, then the goods box", true, kPaidReset, kBoxCancel},
        {"waiting for a card, then the goods box", false, kPaidReset, kBoxCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AbilityOfferRig rig;
        // Without crystals the paid reset cannot be bought, so pressing it opens the goods box.
        // The chosen skill is what puts that reset on the button once its effect ends.
        GameDataMgr::playerData.crystal = 0;
        GameDataMgr::playerData.selectSkills = {std::string(UISkillButton::kSupportingFire)};
        rig.EnterRun();
        // This compares pointers, not text. It works because the rows store this very constant; a
        // row with a literal of its own might not match.
        if (c.opener == kPaidReset) {
            // The skill is used up before the level-up under test, since the wait for its reset
            // answers any offer that opens meanwhile.
            ASSERT_TRUE(UiTestDriver::PressButton("UI Root/HUD/SkillButton"));
            rig.WaitForPaidReset(kPaidReset);
        }
        rig.LevelUp();
        ASSERT_TRUE(rig.WaitForCards());
        // With time already at 0, the check after the screen opens shows whether the screen keeps
        // it there.
        ASSERT_TRUE(rig.RunUntil([] { return platform::Time::TimeScale() == 0.0f; }, 3.0));
        const std::vector<std::string> offered = rig.ShownCards();
        if (c.answered) {
            rig.Press(1);
        }
        ASSERT_TRUE(UiTestDriver::PressButton(c.opener)) << "the cards leave this button free";
        // In the answered rows time would by now be easing back, so a scale of 0 after half a
        // second can only be the screen's hold.
        rig.engine->RunFor(0.5);
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(UiTestDriver::PressButton(c.closer)) << "no card lies over it";
        // Still true for a waiting offer: a press that had fallen through to a card would have
        // cleared it.
        EXPECT_EQ(rig.Abilities().isSelectShow, !c.answered) << "the press went to the screen, not to a card";
        rig.engine->RunFrame();
        if (c.answered) {
            EXPECT_TRUE(rig.RunUntil([&rig] { return rig.ShownCards().empty(); }, 1.0)) << "the answered cards fade out";
        } else {
            // Closing the screen must not let the game run while a card is still owed an answer;
            // only the press below sets time going.
            EXPECT_EQ(rig.ShownCards(), offered) << "the offer waits behind the screen";
            EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f) << "and holds the game again";
            rig.Press(0);
        }
        EXPECT_TRUE(rig.RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, 3.0));
    }
}

// The first card lies over the move stick's middle: while the offer waits the card would take
// that touch, and once answered the stick does, though the card is still fading out.
TEST(AbilityOfferTest, AnAnsweredCardLetsTheStickBeneathTakeATouchAsItFadesOut) {
    constexpr const char* kMoveStick = "UI Root/HUD/Joystick/MoveStick";
    AbilityOfferRig rig;
    rig.EnterRun();
    rig.LevelUp();
    ASSERT_TRUE(rig.WaitForCards());
    const platform::Panel& panel = *platform::GameObject::Find("UI Root/HUD/AbilitySelection")->GetComponent<platform::Panel>();
    // The hit test waits for the panel to be fully shown, so it sees the offer as the player does
    // while choosing.
    ASSERT_TRUE(rig.RunUntil([&panel] { return panel.alpha == 1.0f; }, 1.0));
    const std::optional<platform::Vector2> stickMiddle = UiTestDriver::ScreenPointOf(kMoveStick);
    ASSERT_TRUE(stickMiddle);
    EXPECT_EQ(platform::UICamera::Raycast(*stickMiddle), platform::GameObject::Find(AbilityOfferRig::CardPath(0)))
        << "the waiting card lies over it";

    // Another card than the one over the stick is pressed, so the covering card has to let touches
    // through without having been chosen itself.
    rig.Press(2);
    rig.engine->RunFrame();
    // Both checks keep the click meaningful: with the cards already gone, the stick would take the
    // touch in any case.
    ASSERT_GT(panel.alpha, 0.0f) << "still fading out";
    ASSERT_FALSE(rig.ShownCards().empty());
    EXPECT_TRUE(UiTestDriver::Click(kMoveStick));
    EXPECT_FALSE(rig.Abilities().isSelectShow);
}

TEST(AbilityOfferTest, TheExperienceTableComesFromTheScene) {
    AbilityOfferRig rig;
    rig.EnterRun();
    PlayerAbilityMgr& abilities = rig.Abilities();
    EXPECT_EQ(abilities.LevelExp, (std::vector<int>{30, 45, 60, 80, 100, 125, 150, 180, 210, 250}));
    // 29 of the 30 needed leaves level 1, and the single point that follows reaches the threshold
    // exactly, which is enough. The next requirement is then the second entry, 45, and not a
    // running total of 75.
    PlayerAbilityMgr::EnemyDead(29.0f);
    rig.engine->RunFrame();
    EXPECT_EQ(abilities.currentLevel, 1);
    PlayerAbilityMgr::EnemyDead(1.0f);
    rig.engine->RunFrame();
    EXPECT_EQ(abilities.currentLevel, 2) << "level 2 at the scene's first entry";
    EXPECT_EQ(abilities.nextLevelExp(), 45);
}

}  // namespace
}  // namespace game::testing
