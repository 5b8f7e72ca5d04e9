/*
 * Measures the health bar on a captured frame once maximum health has been doubled. The test
 * starts a run, raises the ability, lets the fade pass, then turns widget corners into screen
 * pixels and counts pixels of the fill's colour inside the bar's room and on both sides of it.
 */
#include "app/tests/DesktopRunFixture.h"

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerMgr.h"
#include "platform/core/Screen.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "stage/hud/IngameUIMgr.h"

namespace game {
namespace {

using DesktopRunHudTest = DesktopRunFixture;

TEST_F(DesktopRunHudTest, AtTheHighestMaximumHealthTheHealthBarFillsItsRoomAndNothingBeyond) {
    StartRun();
    // The player and the HUD are both dereferenced right after this wait, so it asks for all three
    // pointers.
    const auto ready = [] { return PlayerMgr::_instance && PlayerMgr::_instance->playerCharacter && IngameUIMgr::Instance(); };
    ASSERT_TRUE(engine->RunUntil(ready, kPatience));
    PlayerCharacter& player = *PlayerMgr::_instance->playerCharacter;
    IngameUIMgr& hud = *IngameUIMgr::Instance();
    // The Max Health card raises the character's Health slot; its last level doubles the start.
    player.SetAbilityLevelUp(2, 0, static_cast<int>(PlayerCharacter::Ability::Value::Health), 5);
    ASSERT_EQ(player.MaxHealth, 2 * hud.defaultHealth);
    engine->RunFor(1.2);   // the opening fade has cleared

    ScreenProbe probe = Shot();
    probe.Save("health-bar-highest.png");
    const platform::Widget& back = *hud.healthGauge->backgroundWidget;
    const platform::Widget& fill = *hud.healthGauge->foregroundWidget;
    const platform::UIRoot& root = *platform::UIRoot::ForObject(back.GetGameObject());
    const platform::Vector2 low = root.WorldToScreen(fill.WorldCorners()[0]);
    const platform::Vector2 high = root.WorldToScreen(fill.WorldCorners()[2]);
    const float roomLeft = root.WorldToScreen(back.WorldCorners()[0]).x;
    const float roomRight = root.WorldToScreen(back.GetTransform().TransformPoint(
        platform::Vector3(back.LocalRect().XMin() + static_cast<float>(hud.healthBarRoom), 0.0f, 0.0f))).x;
    // With the room's end at or past the window's edge, the strip searched to its right would be
    // empty and its zero count would prove nothing.
    ASSERT_LT(roomRight, static_cast<float>(platform::Screen::Width()));
    // Rows inside the fill, clear of its rounded ends.
    const float bottom = low.y + 3.0f;
    const float top = high.y - 3.0f;
    const platform::Color red = probe.DrawnColour(fill);

    const float inside = static_cast<float>(probe.CountColour({roomLeft + 3.0f, bottom}, {roomRight - 3.0f, top}, red));
    // The same trimmed rectangle as the count: a room 206 pixels wide with 20 rows left gives 200
    // * 20 = 4000, so more than 2800 must match.
    const float area = (roomRight - roomLeft - 6.0f) * (top - bottom);
    EXPECT_GT(inside, 0.7f * area) << "the bar is full to the end of its room";
    EXPECT_EQ(probe.CountColour({roomRight + 2.0f, bottom}, {static_cast<float>(platform::Screen::Width()), top}, red), 0)
        << "nothing of it past its room, over the wave's bar";
    EXPECT_EQ(probe.CountColour({0.0f, bottom}, {roomLeft - 2.0f, top}, red), 0) << "nor left of it";
}

}  // namespace
}  // namespace game
