/*
 * Plays a run with keyboard and mouse, then judges the game by a picture of its window. Movement
 * and firing are checked first through the player's position and the input hub. After that the
 * camera's projection says where the player and the enemies should appear, and the pixels there
 * are compared with the colours of their meshes. The arena's colours are handed over too, so that
 * the ground is not mistaken for a character.
 */
#include "app/tests/DesktopRunFixture.h"

#include "combat/input/JoystickController.h"
#include "platform/render/Camera.h"
#include "platform/ui/ProgressBar.h"
#include "stage/EnemyMgr.h"
#include "stage/NpcCharacter.h"
#include "stage/hud/IngameUIMgr.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace game {
namespace {

constexpr float kBodyMiddle = 0.9f;             // metres above the feet
constexpr float kBodyHalfWidth = 0.35f;
// Smallest search radius in pixels. Even a round patch of radius 4 has about 50 pixels, so a
// distant character can still reach kMinPixels.
constexpr int kMinRadius = 4;
constexpr int kMinPixels = 30;
constexpr float kMinWalk = 0.5f;
constexpr float kMinCoverage = 0.5f;
const platform::Vector2 kAimOffset(220.0f, 120.0f);  // pixels: up and right of the player, clear of the sticks

using DesktopRunTest = DesktopRunFixture;

// How many pixels about the point the camera puts an object's middle on show its own colours;
// none when that point is off the picture.
std::optional<int> DrawnPixels(ScreenProbe& probe, const platform::GameObject& object, const std::vector<platform::Color>& arena) {
    const platform::Vector3 middle = object.GetTransform().Position() + platform::Vector3(0.0f, kBodyMiddle, 0.0f);
    const std::optional<platform::Vector2> onScreen = probe.Project(middle);
    if (!onScreen) {
        return std::nullopt;
    }
    // The radius follows the distance: at 40 pixels per metre it is 14, while at 10 it would be 3
    // and is raised to 4.
    const int radius = std::max(kMinRadius, static_cast<int>(probe.PixelsPerMetre(middle) * kBodyHalfWidth));
    return probe.CountLit(*onScreen, radius, probe.MeshColours(object), arena);
}

TEST_F(DesktopRunTest, APlayedRunShowsThePlayerAnEnemyAndTheHealthBarWhereTheSceneHasThem) {
    StartRun();
    // Both are awaited, because the enemy list can still be empty when the player already exists.
    const auto underWay = [] { return ScreenProbe::ByTag("Player") != nullptr && !EnemyMgr::enemyList.empty(); };
    ASSERT_TRUE(engine->RunUntil(underWay, kPatience)) << "a player and a first wave";
    platform::GameObject& player = *ScreenProbe::ByTag("Player");
    const platform::Vector3 start = player.GetTransform().Position();

    // A second to the right on the keyboard, then a second of fire at the mouse.
    Key(SDL_SCANCODE_D, true);
    engine->RunFor(1.0);
    Key(SDL_SCANCODE_D, false);
    const platform::Camera* camera = platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Worked out after the walk, since the mouse has to be placed relative to where the player is
    // drawn now.
    const platform::Vector3 playerOnScreen = camera->WorldToScreenPoint(player.GetTransform().Position());
    MoveMouse(platform::Vector2(playerOnScreen.x, playerOnScreen.y) + kAimOffset);
    MouseButton(true);
    engine->RunFor(1.0);
    const JoystickController* hub = JoystickController::Instance();
    ASSERT_NE(hub, nullptr);
    // Read while the button is still down; the release below ends the attack.
    EXPECT_TRUE(hub->isAttack) << "the held button fires through the aim stick";
    MouseButton(false);
    engine->RunFrames(2);
    // The displacement is measured along the camera's right axis, so the check does not depend on
    // which way the camera faces in the world.
    const float movedRight = platform::Vector3::Dot(player.GetTransform().Position() - start, camera->GetTransform().Right());
    EXPECT_GT(movedRight, kMinWalk) << "the keys moved the player through the move stick";

    ScreenProbe probe = Shot();
    probe.Save("desktop-run.png");
    const platform::GameObject* stage = platform::GameObject::Find("Stage");
    ASSERT_NE(stage, nullptr);
    const std::vector<platform::Color> arena = probe.MeshColours(*stage);
    EXPECT_GE(DrawnPixels(probe, player, arena).value_or(0), kMinPixels) << "the player is drawn where it stands";
    int enemiesInView = 0;
    int enemiesDrawn = 0;
    for (const platform::Ref<NpcCharacter>& enemy : EnemyMgr::enemyList) {
        // An empty reference and an enemy off the picture both give nullopt and are not counted.
        // An enemy in view with 12 matching pixels counts as in view but not as drawn.
        if (const std::optional<int> pixels = enemy ? DrawnPixels(probe, enemy->GetGameObject(), arena) : std::nullopt) {
            ++enemiesInView;
            enemiesDrawn += *pixels >= kMinPixels ? 1 : 0;
        }
    }
    // Without an enemy in view the next check could not tell a drawing fault from an empty
    // picture, so the test stops here.
    ASSERT_GT(enemiesInView, 0) << "the first wave is in the camera's view";
    EXPECT_GT(enemiesDrawn, 0) << "at least one enemy is drawn where it stands, of " << enemiesInView << " in view";

    const IngameUIMgr* hud = ScreenProbe::ByType<IngameUIMgr>();
    ASSERT_TRUE(hud != nullptr && hud->healthGauge && hud->healthGauge->foregroundWidget) << "the HUD's health bar";
    // Safe to dereference because the assertion above tested the HUD, its gauge and the gauge's
    // foreground in that order.
    const platform::ProgressBar& health = *hud->healthGauge;
    EXPECT_GT(probe.WidgetCoverage(*health.foregroundWidget, health.Value()), kMinCoverage)
        << "the health bar is drawn where the HUD puts it, as full as the player's health";
}

}  // namespace
}  // namespace game
