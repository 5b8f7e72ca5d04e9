// A pad through SDL's own virtual game controller, against the game's whole input path: SDL's
// controller layer, the desktop's input and sticks, the on-screen sticks and the player.
#include "app/tests/DesktopRunFixture.h"
#include "app/tests/VirtualPad.h"

#include "combat/input/JoystickController.h"
#include "combat/input/UIJoystick.h"
#include "combat/player/PlayerCharacter.h"
#include "platform/desktop/UiDrawList.h"
#include "foundation/profile/GameDataMgr.h"
#include "platform/time/Time.h"
#include "platform/ui/UIFocus.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/hud/UISkillButton.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using platform::UIFocus;
using platform::Vector2;
using platform::Vector3;

// Ties a focus direction to the button that asks for it, so a path found through
// UIFocus::Neighbour can be replayed as real presses.
struct DpadStep {
    UIFocus::Direction  direction;
    SDL_GameControllerButton button;
};

constexpr DpadStep kDpad[] = {
    {UIFocus::Direction::Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {UIFocus::Direction::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {UIFocus::Direction::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {UIFocus::Direction::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// The d-pad presses that take the focus from where it rests to the target, as a player would
// find them; none when the target cannot be reached.
std::optional<std::vector<SDL_GameControllerButton>> RouteTo(const platform::GameObject* target) {
    platform::GameObject* start = UIFocus::Current();
    if (start == nullptr || target == nullptr) {
        return std::nullopt;
    }
    // Doubles as the visited set and the record of presses. The start maps to an empty list, so a
    // target already in focus yields a route of no presses, which differs from the nullopt of an
    // unreachable one.
    std::map<const platform::GameObject*, std::vector<SDL_GameControllerButton>> routes{{start, {}}};
    std::deque<platform::GameObject*> open{start};
    while (!open.empty()) {
        platform::GameObject* at = open.front();
        open.pop_front();
        // The queue is first in, first out, so controls come off it in order of distance and the
        // route returned has the fewest presses. Among equally short ones, the order of kDpad
        // decides.
        if (at == target) {
            return routes[at];
        }
        for (const DpadStep& step : kDpad) {
            platform::GameObject* next = UIFocus::Neighbour(*at, step.direction);
            if (next != nullptr && !routes.contains(next)) {
                // The route to the new control is a copy of the one that led here plus one button;
                // the original stays as it is for the other directions.
                routes[next] = routes[at];
                routes[next].push_back(step.button);
                open.push_back(next);
            }
        }
    }
    return std::nullopt;
}

// The focus frame read off the picture at the middle of each side of the control: white just
// outside its edge on a dark rim, so it shows on a yellow button as on a dark one.
void ExpectFocusFrameAround(const platform::Image& picture, const platform::Rect& control) {
    // The white band lies inside the margin, the rim just outside it.
    const float white = platform::UiDrawList::kFocusMargin - platform::UiDrawList::kFocusBand * 0.5f;
    const float dark = platform::UiDrawList::kFocusMargin + platform::UiDrawList::kFocusRimBand * 0.5f;
    const Vector2 centre = control.Center();
    // Each entry gives a direction and half the control's size along it. A control 100 wide
    // centred at x = 200 has a reach of 50, so its left samples lie a little below x = 150.
    const struct {
        Vector2         outward;
        float           reach;
    } sides[] = {{{-1.0f, 0.0f}, control.width * 0.5f}, {{1.0f, 0.0f}, control.width * 0.5f},
                 {{0.0f, -1.0f}, control.height * 0.5f}, {{0.0f, 1.0f}, control.height * 0.5f}};
    for (const auto& side : sides) {
        const Vector2 onBand = centre + side.outward * (side.reach + white);
        const Vector2 onRim = centre + side.outward * (side.reach + dark);
        const platform::Color band = picture.PixelFromBottom(static_cast<int>(std::floor(onBand.x)), static_cast<int>(std::floor(onBand.y)));
        const platform::Color rim = picture.PixelFromBottom(static_cast<int>(std::floor(onRim.x)), static_cast<int>(std::floor(onRim.y)));
        // The smallest channel must be bright and the largest must be dark, so a strongly coloured
        // pixel passes for neither: pure yellow has a blue of 0 and fails as white, and its red of
        // 1 fails as dark.
        EXPECT_GT(std::min({band.r, band.g, band.b}), 0.85f) << "the frame is white at " << onBand.x << "," << onBand.y;
        EXPECT_LT(std::max({rim.r, rim.g, rim.b}), 0.35f) << "on a dark rim at " << onRim.x << "," << onRim.y;
    }
}

// How many of the controls a finger could press now the d-pad reaches from the focus.
std::size_t Reachable() {
    // Walks outward from the focus as RouteTo does, but keeps no routes and does not stop at a
    // target. The start counts too, so a lone control gives 1, and having no focus gives 0. The
    // tests compare the result with the number of UIFocus::Candidates().
    platform::GameObject* start = UIFocus::Current();
    if (start == nullptr) {
        return 0;
    }
    std::vector<const platform::GameObject*> seen{start};
    std::deque<platform::GameObject*> open{start};
    while (!open.empty()) {
        platform::GameObject* at = open.front();
        open.pop_front();
        for (const DpadStep& step : kDpad) {
            platform::GameObject* next = UIFocus::Neighbour(*at, step.direction);
            if (next != nullptr && std::find(seen.begin(), seen.end(), next) == seen.end()) {
                seen.push_back(next);
                open.push_back(next);
            }
        }
    }
    return seen.size();
}

// Adds pad helpers to the desktop fixture. InRun has to come before PlayerAt, Hub or Walked, as
// these dereference the player object and the joystick controller without a check.
class DesktopRunPadTest : public DesktopRunFixture {
protected:
    void InRun() {
        StartRun();
        ASSERT_TRUE(engine->RunUntil([] { return ScreenProbe::ByTag("Player") != nullptr && JoystickController::Instance(); },
                                     kPatience));
        engine->RunFor(0.5);
    }
    // Walks the focus to the control with the d-pad and presses it with A, as a pad player does.
    void PressWithPad(VirtualPad& pad, const char* path) {
        FocusWithPad(pad, path);
        pad.Tap(*engine, SDL_CONTROLLER_BUTTON_A);
    }
    void FocusWithPad(VirtualPad& pad, const char* path) {
        if (!UIFocus::Shown()) {
            pad.Tap(*engine, SDL_CONTROLLER_BUTTON_A);          // the first press only shows the focus
        }
        const platform::GameObject* target = platform::GameObject::Find(path);
        ASSERT_NE(target, nullptr) << path;
        // Planned after the focus is shown, since the route begins at the current focus. The whole
        // path is worked out before the first press, and the check after the loop confirms that
        // the real presses led where the neighbour search said they would.
        const std::optional<std::vector<SDL_GameControllerButton>> route = RouteTo(target);
        ASSERT_TRUE(route.has_value()) << path << " cannot be reached with the d-pad";
        for (const SDL_GameControllerButton button : *route) {
            pad.Tap(*engine, button);
        }
        ASSERT_EQ(UIFocus::Current(), target) << path;
    }
    static Vector3 PlayerAt() { return ScreenProbe::ByTag("Player")->GetTransform().Position(); }
    static const JoystickController& Hub() { return *JoystickController::Instance(); }
    // How far the player walks in half a second with the stick held so.
    float Walked(VirtualPad& pad, const Vector2& tilt) {
        // The tilt is held for three frames before the starting point is read, so the input has
        // time to reach the player and the start-up is left out of the measurement.
        pad.SetStick(true, tilt);
        engine->RunFrames(3);
        const Vector3 from = PlayerAt();
        engine->RunFor(0.5);
        // This is the straight line between two points, not the length of the path, so a player
        // blocked by something or turning back would measure short.
        const float walked = (PlayerAt() - from).Magnitude();
        // Letting go and waiting keeps leftover movement out of the next measurement.
        pad.SetStick(true, Vector2::Zero());
        engine->RunFor(0.2);
        return walked;
    }
};

// Over half a second these limits mean 0.1 and 0.6 metres a second. A distance between the two
// satisfies neither expectation, so a creeping player fails whichever way the case goes.
constexpr float kStill = 0.05f;                 // metres in half a second
constexpr float kWalking = 0.3f;

TEST_F(DesktopRunPadTest, TheMoveStickWalksFromAThirdOfItsTiltAsTheOnScreenStickDoes) {
    InRun();
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged());
    struct Case {
        Vector2         tilt;
        bool            walks;
        const char*     why;
    };
    const Case cases[] = {
        {{0.08f, 0.04f}, false, "a worn stick's drift is nothing"},
        {{0.25f, 0.0f}, false, "inside the game's own dead zone"},
        {{0.35f, 0.0f}, true, "just past it the player walks"},
        {{0.0f, -0.4f}, true, "in any direction"},
        {{0.7071f, 0.7071f}, true, "full tilt on the diagonal"},
    };
    for (const Case& c : cases) {
        pad.SetStick(true, c.tilt);
        engine->RunFrames(3);
        const float deflection = Hub().moveJoystick->Position().Magnitude();
        // Three outcomes are told apart. A tilt of (0.08, 0.04) has a length of about 0.09 and
        // must leave the on-screen stick at 0; 0.25 must show as 0.25 though the player stands
        // still; 0.35 must show and also walk.
        EXPECT_NEAR(deflection, c.walks || c.tilt.Magnitude() > 0.2f ? c.tilt.Magnitude() : 0.0f, 0.02f)
            << c.why << ": the on-screen stick is held as far as the pad is tilted";
        // Walked sets the same tilt again and releases it at the end, so the next case starts from
        // a centred stick.
        const float walked = Walked(pad, c.tilt);
        if (c.walks) {
            EXPECT_GT(walked, kWalking) << c.why;
        } else {
            EXPECT_LT(walked, kStill) << c.why;
        }
    }
}

TEST_F(DesktopRunPadTest, WithTwoPadsTheOneLeftPluggedInPlaysOn) {
    InRun();
    // Held by pointer so that it can be unplugged in the middle of the test, while the second pad
    // lives to the end of the scope.
    auto first = std::make_unique<VirtualPad>();
    VirtualPad second;
    ASSERT_TRUE(first->Plugged() && second.Plugged());
    EXPECT_GT(Walked(*first, {0.0f, 1.0f}), kWalking) << "the first pad plays";
    EXPECT_GT(Walked(second, {1.0f, 0.0f}), kWalking) << "picking up the second hands play to it";
    EXPECT_GT(Walked(*first, {-1.0f, 0.0f}), kWalking) << "and back";
    first.reset();
    // Gives the engine a few frames to take in the removal before the remaining pad is tried.
    engine->RunFrames(3);
    EXPECT_GT(Walked(second, {0.0f, -1.0f}), kWalking) << "unplugging the first leaves the second in play";
    VirtualPad third;
    engine->RunFrames(3);
    EXPECT_GT(Walked(third, {1.0f, 0.0f}), kWalking) << "a pad plugged in mid-run plays too";
}

TEST_F(DesktopRunPadTest, ATriggerAtRestHoldsFireAndPulledItFires) {
    InRun();
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged());
    pad.SetStick(false, {0.0f, 1.0f});          // aim up the screen, then let the stick go
    engine->RunFrames(3);
    // With the stick centred before the first step, firing can be put down to the trigger alone.
    pad.SetStick(false, Vector2::Zero());
    struct Step {
        Sint16          raw;
        bool            fires;
        const char*     why;
    };
    // The order matters, as the pad keeps its state from step to step. The value 0 comes both
    // before the first pull and after one, and must hold fire each time. 16000 does not fire and
    // 30000 does, so the threshold lies between them.
    const Step steps[] = {
        {0, false, "resting where SDL's virtual pad rests it, half way up its axis"},
        {16000, false, "barely touched"},
        {32767, true, "pulled all the way"},
        {0, false, "let go"},
        {-32768, false, "resting at the bottom, as a real pad's does"},
        {30000, true, "pulled again"},
    };
    for (const Step& step : steps) {
        pad.SetRawAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, step.raw);
        engine->RunFrames(4);
        EXPECT_EQ(Hub().isAttack, step.fires) << step.why;
    }
}

TEST_F(DesktopRunPadTest, APadPlaysThroughEveryScreenFromTheLobbyToTheResult) {
    OpenLobby();
    // Written while the lobby is still up, ahead of START, so the choice is already in the profile
    // when the run begins.
    GameDataMgr::playerData.selectSkills = {"OVP"};     // bought before, as a returning player has
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged());
    engine->RunFrames(2);
    pad.Tap(*engine, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(UIFocus::Shown()) << "the pad's first press shows where the focus rests";
    EXPECT_EQ(Reachable(), UIFocus::Candidates().size()) << "every control of the lobby is reached with the d-pad";

    FocusWithPad(pad, kStartButton);
    const std::optional<platform::Rect> start = UIFocus::ShownRect();
    ASSERT_TRUE(start.has_value());
    // Captured before A is tapped, because that press leaves the lobby and takes the framed button
    // with it.
    ScreenProbe probe = Shot();
    probe.Save("pad-focus.png");
    ExpectFocusFrameAround(probe.Picture(), *start);
    pad.Tap(*engine, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(engine->RunUntil([this] { return engine->ActiveScene().BuildIndex() == static_cast<int>(BuildIndex::Ingame); },
                                 kPatience)) << "START pressed with A";
    // The scene being active is not enough: the controller must also have its player, which is
    // fetched from it further down.
    ASSERT_TRUE(engine->RunUntil([] { return JoystickController::Instance() && JoystickController::Instance()->playerCharacter; },
                                 kPatience));
    engine->RunFor(1.0);

    const UISkillButton* skill = IngameUIMgr::Instance()->skillButton.Get();
    ASSERT_NE(skill, nullptr);
    // Without this wait, a skill still charging would satisfy the check after the press even if
    // the shoulder button did nothing.
    ASSERT_TRUE(engine->RunUntil([skill] { return skill->IsReady(); }, kPatience));
    pad.Tap(*engine, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_FALSE(skill->IsReady()) << "a shoulder fires the skill";

    pad.Tap(*engine, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "Start pauses";
    EXPECT_EQ(Reachable(), UIFocus::Candidates().size()) << "every control of the pause panel is reached";
    PressWithPad(pad, "UI Ingame/IngameOption/Frame/btContinue");
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f) << "CONTINUE pressed with A";
    // Pausing is a toggle that several controls reach. The clock goes 0 with Start, 1 with
    // CONTINUE, 0 with B and 1 with Start again, so a press that was ignored or counted twice
    // shows up as the wrong value.
    pad.Tap(*engine, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "B is the back key: it pauses too";
    pad.Tap(*engine, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f) << "and Start resumes";

    PlayerCharacter* player = JoystickController::Instance()->playerCharacter.Get();
    ASSERT_NE(player, nullptr);
    const auto revivalShown = [] { return platform::GameObject::Find("RevivalSelection/Frame/btJump") != nullptr; };
    // The condition runs again and again until it holds, so it also deals the damage: a hit worth
    // all the remaining health whenever the player is alive. Should one hit not kill, a later pass
    // strikes again, and once the player is dead it just waits for the offer.
    ASSERT_TRUE(engine->RunUntil([&] {
        if (!player->isDead) {
            player->Hit(player->Health, HitType::Normal, false, false);
        }
        return revivalShown();
    }, kPatience)) << "the revival is offered";
    // The panel's button can be found as soon as it exists; the pause gives the panel time to
    // settle before its controls are counted.
    engine->RunFor(0.5);
    EXPECT_EQ(Reachable(), UIFocus::Candidates().size()) << "every offer of the revival is reached";
    PressWithPad(pad, "RevivalSelection/Frame/btJump");
    const auto resultShown = [] { return platform::GameObject::Find("IngameResult/Frame/btLobby") != nullptr; };
    ASSERT_TRUE(engine->RunUntil(resultShown, kPatience)) << "skipping the revival ends the run";
    engine->RunFor(1.0);
    EXPECT_EQ(Reachable(), UIFocus::Candidates().size()) << "every button of the result is reached";
    PressWithPad(pad, "IngameResult/Frame/btLobby");
    EXPECT_TRUE(engine->RunUntil(LobbyOpen, kPatience)) << "and the result's lobby button takes the pad player back";
}

// The lobby's panels, each opened with the pad: every control in them is reached with the
// d-pad and B (the back key) closes them again.
TEST_F(DesktopRunPadTest, EveryLobbyPanelIsWalkedWithTheDpadAndClosedWithB) {
    OpenLobby();
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged());
    engine->RunFrames(2);
    // Asks whether START can take the focus, not whether it exists. The button stays in the scene
    // under an open panel, but it is no longer among the candidates.
    const auto mainShown = [] {
        const std::vector<platform::GameObject*> candidates = UIFocus::Candidates();
        return std::find(candidates.begin(), candidates.end(), platform::GameObject::Find(kStartButton)) != candidates.end();
    };
    const struct {
        const char*     opener;                 // none: B opens it
        const char*     inside;                 // a control the panel brings
    } panels[] = {
        {"UI Root/Lobby/MainUI/MainHide/btOption", "UI Root/Option/Frame/Music/Switch"},
        {"UI Root/Lobby/MainUI/MainHide/btRanking", nullptr},
        {"UI Root/Lobby/MainUI/MainHide/btCoupon", nullptr},
        {"UI Root/Lobby/MainUI/Crystal/Plus", nullptr},
        {nullptr, "UI Root/Quit/Frame/btNo"},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.opener != nullptr ? panel.opener : "the quit panel");
        // Stops the test if the previous panel is still up, as the next opener could not be
        // reached and the failure would be blamed on the wrong panel.
        ASSERT_TRUE(mainShown());
        if (panel.opener != nullptr) {
            PressWithPad(pad, panel.opener);
        } else {
            pad.Tap(*engine, SDL_CONTROLLER_BUTTON_B);
        }
        engine->RunFor(0.5);
        EXPECT_FALSE(mainShown()) << "the panel is up, over the lobby";
        // Needed beside the next check: with no controls and no focus, both counts there would be
        // 0 and would agree.
        EXPECT_FALSE(UIFocus::Candidates().empty());
        EXPECT_EQ(Reachable(), UIFocus::Candidates().size()) << "every control in it is reached";
        if (panel.inside != nullptr) {
            // The route is worked out but not walked, so the focus stays where it was when B is
            // pressed.
            const std::optional<std::vector<SDL_GameControllerButton>> route = RouteTo(platform::GameObject::Find(panel.inside));
            EXPECT_TRUE(route.has_value()) << panel.inside;
        }
        pad.Tap(*engine, SDL_CONTROLLER_BUTTON_B);
        engine->RunFor(0.5);
        EXPECT_TRUE(mainShown()) << "B closed it";
    }
    // The shop is handled apart from the table because it is not closed again here: the test ends
    // with it open.
    PressWithPad(pad, "UI Root/ItemShop/ShopButton/btShop");
    engine->RunFor(0.5);
    EXPECT_TRUE(RouteTo(platform::GameObject::Find("UI Root/ItemShop/Tabs/Skill")).has_value()) << "the shop's tabs";
    EXPECT_EQ(Reachable(), UIFocus::Candidates().size()) << "and its tiles";
}

}  // namespace
}  // namespace game
