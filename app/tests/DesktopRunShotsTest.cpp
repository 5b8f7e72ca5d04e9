/*
 * Holds the fire button in a run and measures how many lit pixels a rifle tracer leaves on the
 * screen. Forty consecutive frames are shot, the tracers alive in each are projected into the
 * picture, and the best count decides. Judging the best one allows for tracers that are partly
 * hidden or badly placed in a given frame.
 */
#include "app/tests/DesktopRunFixture.h"

#include "combat/weapon/BulletController.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

const platform::Vector2 kAimOffset(260.0f, 140.0f);   // pixels up and right of the player
constexpr float kStreakHalfSpan = 0.9f;               // metres about a streak's middle

using DesktopRunShotsTest = DesktopRunFixture;

TEST_F(DesktopRunShotsTest, ARifleTracerReadsAsABrightStreakAtAGlance) {
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return ScreenProbe::ByTag("Player") != nullptr; }, kPatience));
    engine->RunFor(1.5);   // the opening fade has cleared
    const platform::Vector3 player = ScreenProbe::ByTag("Player")->GetTransform().Position();
    const platform::Vector3 onScreen = platform::Camera::Main()->WorldToScreenPoint(player);
    MoveMouse(platform::Vector2(onScreen.x, onScreen.y) + kAimOffset);
    MouseButton(true);

    int best = 0;
    int tracersSeen = 0;
    for (int frame = 0; frame < 40; ++frame) {
        engine->RunFrames(1);
        ScreenProbe probe = Shot();
        const platform::GameObject* stage = platform::GameObject::Find("Stage");
        const std::vector<platform::Color> arena = probe.MeshColours(*stage);
        for (const BulletController* tracer : engine->ActiveScene().FindObjectsOfType<BulletController>()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Tracers without a child are skipped because the streak's position is read from
            // child 0 below.
            if (tracer->GetGameObject().Name().rfind("Tracer_Rifle", 0) != 0 || tracer->GetTransform().ChildCount() == 0) {
                continue;
            }
            const platform::Vector3 middle = tracer->GetTransform().GetChild(0)->Position();
            const std::optional<platform::Vector2> point = probe.Project(middle);
            if (!point) {
                continue;
            }
            ++tracersSeen;
            // At 100 pixels per metre the radius is about 90, enough to take in a streak of 1.8 m
            // from its middle to both ends.
            const int radius = static_cast<int>(probe.PixelsPerMetre(middle) * kStreakHalfSpan);
            const int lit = probe.CountLit(*point, radius, probe.MeshColours(tracer->GetGameObject()), arena);
            // The picture is saved again on each improvement, so the file left at the end shows
            // the tracer behind the final count.
            if (lit > best) {
                best = lit;
                probe.Save("rifle-tracer.png");
            }
        }
    }
    // Released before the assertions, since a failing one leaves the test at once and the button
    // would stay down.
    MouseButton(false);
    // This counts sightings, not separate tracers: one tracer visible in four frames adds four.
    ASSERT_GT(tracersSeen, 3) << "the held button fired";
    // A streak about 1.8 m long and 0.16 m wide, bright whatever the light: hundreds of pixels
    // (a faint 0.6 m thread gives under a hundred).
    EXPECT_GE(best, 400) << "pixels of the best-placed tracer";
}

}  // namespace
}  // namespace game
