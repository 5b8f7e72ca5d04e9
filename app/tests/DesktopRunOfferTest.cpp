/*
 * Plays a level-up offer in a real window and judges the cards by how much of them is drawn. Both
 * tests start a run, wait until levelling is set up, grant the experience for one level and follow
 * the time scale: 0 while the offer holds the game, 1 once play resumes. They differ in what
 * follows a card press, the first watching the cards go and the second pausing over them.
 */
#include "app/tests/DesktopRunFixture.h"

#include "combat/run/PlayerAbilityMgr.h"
#include "platform/time/Time.h"

namespace game {
namespace {

using DesktopRunOfferTest = DesktopRunFixture;

constexpr const char* kFirstCard = "UI Root/HUD/AbilitySelection/Case1";

// The level-up cards on the window: invisible as the show clip begins, drawn once it has played,
// and gone after one is pressed.
TEST_F(DesktopRunOfferTest, TheLevelUpCardsFadeInWithTheirPanelsClipAndLeaveWhenOneIsTaken) {
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return PlayerAbilityMgr::_instance && PlayerAbilityMgr::_instance->bSetLevel; },
                                 kPatience));
    // The extra second lets the opening fade end, so it cannot darken the captured cards.
    engine->RunFor(PlayerAbilityMgr::kFadeOutDelay + 1.0);
    PlayerAbilityMgr& abilities = *PlayerAbilityMgr::_instance;
    PlayerAbilityMgr::EnemyDead(static_cast<float>(abilities.nextLevelExp()));
    // Stops on the first frame that reports the offer, while the cards are still near transparent.
    // Running longer here would spoil the low coverage expected below.
    ASSERT_TRUE(engine->RunUntil([&abilities] { return abilities.isSelectShow; }, kPatience));

    ScreenProbe opening = Shot();
    const platform::Widget* card = ScreenProbe::WidgetNamed(kFirstCard);
    ASSERT_NE(card, nullptr);
    EXPECT_LT(opening.WidgetCoverage(*card), 0.1f) << "the show clip starts from transparent";

    // The stopped clock serves as the sign that the show clip has finished, so the second picture
    // is taken after this wait.
    ASSERT_TRUE(engine->RunUntil([] { return platform::Time::TimeScale() == 0.0f; }, kPatience));
    ScreenProbe shown = Shot();
    shown.Save("level-up-offer.png");
    EXPECT_GT(shown.WidgetCoverage(*card), 0.5f) << "the card is drawn where the panel puts it";

    ASSERT_TRUE(platform::UiTestDriver::PressButton(kFirstCard));
    ASSERT_TRUE(engine->RunUntil([] { return ScreenProbe::WidgetNamed(kFirstCard) == nullptr; }, kPatience));
    EXPECT_TRUE(engine->RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, kPatience));
}

// A card taken just before the pause: the pause panel is drawn over the fading cards, so its
// continue button shows and takes the press.
TEST_F(DesktopRunOfferTest, ThePausePanelOverAnAnsweredOfferShowsItsContinueButtonAndTakesItsPress) {
    constexpr const char* kPauseButton = "UI Root/HUD/PauseButton";
    constexpr const char* kContinue = "UI Ingame/IngameOption/Frame/btContinue";
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return PlayerAbilityMgr::_instance && PlayerAbilityMgr::_instance->bSetLevel; },
                                 kPatience));
    engine->RunFor(PlayerAbilityMgr::kFadeOutDelay + 1.0);
    PlayerAbilityMgr& abilities = *PlayerAbilityMgr::_instance;
    PlayerAbilityMgr::EnemyDead(static_cast<float>(abilities.nextLevelExp()));
    ASSERT_TRUE(engine->RunUntil([] { return platform::Time::TimeScale() == 0.0f; }, kPatience));

    // No frame is run between the two presses, so the answered card is still on its way out when
    // the pause panel opens.
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/HUD/AbilitySelection/Case2"));
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    engine->RunFrames(2);
    ScreenProbe paused = Shot();
    paused.Save("pause-over-answered-offer.png");
    const platform::Widget* button = ScreenProbe::WidgetNamed(kContinue);
    ASSERT_NE(button, nullptr);
    EXPECT_GT(paused.WidgetCoverage(*button), 0.8f) << "no card is drawn over the continue button";

    EXPECT_TRUE(platform::UiTestDriver::PressButton(kContinue));
    // The card's exit and the return to normal speed are awaited separately, since resuming must
    // also let the interrupted fade finish.
    EXPECT_TRUE(engine->RunUntil([] { return ScreenProbe::WidgetNamed("UI Root/HUD/AbilitySelection/Case2") == nullptr; },
                                 kPatience));
    EXPECT_TRUE(engine->RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, kPatience));
}

}  // namespace
}  // namespace game
