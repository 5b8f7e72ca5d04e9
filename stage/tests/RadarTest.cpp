// The radar: where dots sit, the rim, the enemy-dot pool, drop dots and the position icons.
#include "stage/tests/StageTestRig.h"

#include "combat/player/PlayerCharacter.h"
#include "foundation/common/Common.h"
#include "foundation/util/CustomMathf.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "stage/radar/RadarController.h"
#include "stage/radar/UIEnemyPositionIcon.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using platform::Vector3;

// Each test gets its engine, player and spawn helpers from the stage rig and adds a radar with
// known numbers. With zoom and mapping factor at 1, a world distance of 10 reads as 10 on the
// radar, and a rim value of 1000 keeps ordinary test positions from being pinned, so expected dot
// positions can be written down directly.
struct RadarFixture : StageFixture {
    // The HUD's radar template, with mapping factor 1 and a rim far enough out unless a test says
    // otherwise; set up as the HUD does on its first frame.
    RadarController& MakeRadar(bool initialize = true) {
        platform::GameObject* made = platform::Instantiate(*platform::Resources::LoadPrefab("UI/Ingame/Radar"));
        RadarController& radar = *made->GetComponent<RadarController>();
        radar.radarZoom = 1.0f;
        radar.moveModValue = 1.0f;
        radar.radarRidus = 1000.0f;
        // Passing false leaves the radar made but not set up, which lets a test spawn an enemy
        // ahead of the HUD's first frame.
        if (initialize) {
            radar.Initalize(1.0f);
        }
        return radar;
    }

    // The AI is switched off so the enemy stays where it was put. The dot then depends on the
    // given position and not on how many frames a test runs.
    NpcCharacter& StandingEnemy(const Vector3& position) {
        NpcCharacter& enemy = Spawn("Walker", position);
        enemy.npcAI->SetEnabled(false);
        return enemy;
    }

    // Builds a drop from its table row: the row's model name picks the prefab, and SetData then
    // ties the new object to that row. The id has to exist in the item table, because the row is
    // used straight away.
    DropItem& Drop(std::string_view id, const Vector3& position) {
        const ShopItemInfo* info = TableMgr::GetItemInfo(EItemType::Drop, id);
        DropItem* drop = CustomMathf::Spawn<DropItem>(ResourceMgr::GetDropItem(info->modelName), position);
        drop->SetData(*info);
        return *drop;
    }

    // Reads the dot in its parent's space, so scrolling or scaling the group above it does not
    // change the numbers. The enemy must still hold a dot: after its death radarDot is empty.
    static Vector3 DotAt(const NpcCharacter& enemy) { return enemy.radarDot->GetTransform().LocalPosition(); }
};

// Compares axis by axis with a small tolerance, since the mapped positions are products and square
// roots in floating point.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The dot is the enemy's offset from the player times the zoom, with world z becoming radar y. For
// a player at (5, 0, 5) and an enemy at (5, 0, -3) the offset is 0 in x and -8 in z, which gives
// (0, -8). At zoom 3 an offset of (-4, 2) gives (-12, 6).
TEST_F(RadarFixture, WorldXGoesToRadarXAndWorldZToRadarYAroundThePlayer) {
    struct Case { Vector3 player; Vector3 enemy; float zoom; Vector3 dot; const char* why; };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 1.0f, {10, 0, 0}, "10 east shows 10 right"},
        {{0, 0, 0}, {0, 0, 10}, 1.0f, {0, 10, 0}, "10 north shows 10 up"},
        {{5, 0, 5}, {5, 0, -3}, 1.0f, {0, -8, 0}, "measured from the player's place"},
        {{0, 0, 0}, {-4, 0, 2}, 3.0f, {-12, 6, 0}, "the zoom scales the mapping"},
    };
    RadarController& radar = MakeRadar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        radar.radarZoom = c.zoom;
        player->GetTransform().SetPosition(c.player);
        NpcCharacter& enemy = StandingEnemy(c.enemy);
        // Zoom, player and enemy are all in place before this frame, because the dot's position is
        // worked out while the frame runs.
        engine.RunFrame();
        ExpectNear(DotAt(enemy), c.dot);
        // The enemy dies at the end of its case so that its dot is not still out on the radar
        // during the next one.
        Kill(enemy);
    }
}

// The group holding the dots moves by the player's position, negated and scaled: (10, -5) in world
// x and z at zoom 2 becomes (-20, 10). The zoom is also the group's scale.
TEST_F(RadarFixture, TheStageScrollsAgainstThePlayerAndTheArrowTurnsWithIt) {
    RadarController& radar = MakeRadar();
    radar.radarZoom = 2.0f;
    player->GetTransform().SetPosition({10.0f, 0.0f, -5.0f});
    player->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine.RunFrame();
    const platform::Transform& stage = radar.inRadarGroup->GetTransform();
    ExpectNear(stage.LocalPosition(), {-20.0f, 10.0f, 0.0f});
    ExpectNear(stage.LocalScale(), {2.0f, 2.0f, 2.0f});
    // A yaw of 90 about the world's vertical axis appears as -90 about the radar's z, because the
    // two turn in opposite senses. DeltaAngle compares on the circle, so 270 and -90 count as the
    // same answer.
    EXPECT_NEAR(platform::Mathf::DeltaAngle(radar.playerDot->LocalEulerAngles().z, 270.0f), 0.0f, 1e-3f);
}

// A pinned dot keeps its direction and gets the length sqrt 2 times the third argument. (3, 4) has
// length 5 and direction (0.6, 0.8), so with a pin factor of 1 it lands at about (0.85, 1.13).
// (0.5, 0.5), about 0.71 long, is returned unchanged.
TEST_F(RadarFixture, ADotBeyondTheRimIsPinnedToItInItsDirection) {
    const float root2 = std::sqrt(2.0f);
    struct Case { Vector3 local; float ridus; float outRidus; Vector3 pinned; const char* why; };
    const Case cases[] = {
        {{3, 4, 0}, 1.0f, 1.0f, {0.6f * root2, 0.8f * root2, 0}, "about (0.85, 1.13)"},
        {{0, -5, 0}, 1.0f, 2.0f, {0, -2.0f * root2, 0}, "straight down, sqrt 2 times the pin factor out"},
        {{0.5f, 0.5f, 0}, 1.0f, 1.0f, {0.5f, 0.5f, 0}, "inside the rim it stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectNear(RadarController::Pin(c.local, c.ridus, c.outRidus), c.pinned);
    }
    // The same numbers again through a live radar: an enemy at x 3 and z 4 maps to (3, 4), so its
    // dot has to land where the first table case does. This shows that the per-frame update
    // applies the pinning.
    RadarController& radar = MakeRadar();
    radar.radarRidus = 1.0f;
    radar.radarOutRidus = 1.0f;
    NpcCharacter& enemy = StandingEnemy({3.0f, 0.0f, 4.0f});
    engine.RunFrame();
    ExpectNear(DotAt(enemy), {0.6f * root2, 0.8f * root2, 0.0f});
}

TEST_F(RadarFixture, EnemyDotsAreReusedFirstInFirstOutAndThePoolGrowsWhenItRunsOut) {
    RadarController& radar = MakeRadar();
    ASSERT_EQ(radar.enemyDots.size(), static_cast<std::size_t>(RadarController::MaxEnemyDotCount));
    std::vector<platform::GameObject*> taken;
    // Drains the whole pool, so the two dots released below are the only ones it can hand out
    // next.
    for (int i = 0; i < RadarController::MaxEnemyDotCount; ++i) {
        taken.push_back(radar.GetRadarDot());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_TRUE(taken.back()->ActiveSelf());
    }
    // Dot 7 goes back before dot 3 on purpose. Taking the newest first, or the lowest index first,
    // would return dot 3, so getting dot 7 proves the queue order.
    radar.ReleaseRadarDot(*taken[7]);
    radar.ReleaseRadarDot(*taken[3]);
    EXPECT_FALSE(taken[7]->ActiveSelf());
    EXPECT_EQ(radar.GetRadarDot(), taken[7]) << "the first given back is the first taken";
    EXPECT_EQ(radar.GetRadarDot(), taken[3]);

    // Both returned dots are out again and the pool is empty, so this one has to be new. It must
    // hang under the same dot group as the pooled ones, or it would not scroll and scale with
    // them.
    platform::GameObject* extra = radar.GetRadarDot();
    ASSERT_NE(extra, nullptr) << "a crowd beyond the pool still gets dots";
    EXPECT_EQ(std::count(taken.begin(), taken.end(), extra), 0);
    EXPECT_EQ(extra->GetTransform().Parent(), radar.GetTransform().Find(RadarController::kDotGroupPath));
    EXPECT_TRUE(extra->ActiveSelf());
}

TEST_F(RadarFixture, AnEnemyGivesItsDotBackWhenItDiesEvenBeforeTheRunStarted) {
    // The radar is deliberately not set up here, so the dot has to come from the enemy's own
    // spawn.
    RadarController& radar = MakeRadar(false);
    ASSERT_FALSE(Director().isIngameStart);
    NpcCharacter& enemy = StandingEnemy({5.0f, 0.0f, 0.0f});
    platform::GameObject* dot = enemy.radarDot.Get();
    ASSERT_NE(dot, nullptr) << "made before the HUD set the radar up";
    EXPECT_TRUE(dot->ActiveSelf());
    Kill(enemy);
    EXPECT_FALSE(dot->ActiveSelf());
    ASSERT_FALSE(radar.enemyDots.empty());
    // A released dot joins the back of the queue, which is what makes reuse first in, first out.
    EXPECT_EQ(radar.enemyDots.back().Get(), dot);
    // The enemy lets go of its reference too. The dot can be handed to another enemy next, and two
    // owners would then move the same dot.
    EXPECT_FALSE(enemy.radarDot);
}

TEST_F(RadarFixture, EachDropKindShowsItsOwnDotThatFollowsTheDrop) {
    struct Case { const char* id; const char* dot; const char* why; };
    const Case cases[] = {
        {"drop002", "HP_RadarDot", "health"},
        {"drop006", "Bullet_RadarDot", "ammunition"},
        {"drop008", "GOLD_RadarDot", "gold"},
    };
    RadarController& radar = MakeRadar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DropItem& drop = Drop(c.id, {0.0f, 0.0f, -6.0f});
        const platform::GameObject* dot = radar.ItemDotOf(drop);
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->Name(), c.dot);
        // The frame lets the dot catch up with its drop: world z of -6 reads as radar y of -6.
        engine.RunFrame();
        ExpectNear(dot->GetTransform().LocalPosition(), {0.0f, -6.0f, 0.0f});
        platform::Object::Destroy(&drop.GetGameObject());
        // One more frame after the destroy, so the next kind starts without the previous drop.
        engine.RunFrame();
    }
    EXPECT_EQ(RadarController::ItemDotTemplate("drop404"), nullptr) << "an unknown kind shows no dot";
}

TEST_F(RadarFixture, PickingUpAGoldDropRemovesItsDot) {
    RadarController& radar = MakeRadar();
    DropItem& drop = Drop("drop008", {4.0f, 0.0f, 0.0f});
    // Held as a Ref because it turns empty when the dot is destroyed, which the last check relies
    // on. A plain pointer would dangle instead.
    const platform::Ref<platform::GameObject> dot(radar.ItemDotOf(drop));
    ASSERT_TRUE(dot);
    ASSERT_EQ(dot->Name(), "GOLD_RadarDot");

    const platform::LogCapture quiet;   // a bare player body: no skin, no weapon
    // The player's body is created on the drop's own spot, so the pick-up needs no movement.
    platform::GameObject* body = platform::Instantiate(*ResourceMgr::GetCharacterController("Player"), {4.0f, 0.0f, 0.0f},
                                                       platform::Quaternion::Identity());
    ASSERT_NE(body->GetComponent<PlayerCharacter>(), nullptr);
    // A picked drop may be gone by the time the wait looks at it again.
    const platform::Ref<DropItem> held(&drop);
    ASSERT_TRUE(RunUntil([&held] { return !held || held->IsPicked(); }, 1.0f));
    // While a picked drop still exists, the radar must already have let go of its dot.
    if (const DropItem* still = held.Get()) {
        EXPECT_EQ(radar.ItemDotOf(*still), nullptr);
    }
    engine.RunFrame();
    EXPECT_FALSE(dot) << "the dot is gone with the drop";
}

TEST_F(RadarFixture, ADropThatTimesOutTakesItsDotWithIt) {
    RadarController& radar = MakeRadar();
    DropItem& drop = Drop("drop001", {4.0f, 0.0f, 0.0f});
    const platform::Ref<platform::GameObject> dot(radar.ItemDotOf(drop));
    ASSERT_TRUE(dot);
    // Runs just past the drop's own lifetime, with 0.2 s to spare for the removal to go through.
    RunFor(drop.deleteTime + 0.2f);
    EXPECT_FALSE(dot);
}

TEST_F(RadarFixture, TheHudsRadarShowsTheStagesPicture) {
    RadarController& radar = MakeRadar();
    const platform::Texture* picture = radar.mapTexture->GetComponent<platform::Texture>();
    // The picture is chosen by scene name, so each stage needs a texture named after its scene
    // with _Radar appended.
    EXPECT_EQ(picture->textureName, engine.ActiveScene().Name() + "_Radar");
}

TEST_F(RadarFixture, APositionIconDisappearsOnTheFrameItsEnemyDies) {
    // The UI root, its camera and the icon template are ready before the enemy spawns, because the
    // enemy already has its icon when it is spawned.
    platform::GameObject& ui = engine.ActiveScene().CreateObject("UI Root");
    ui.AddComponent<platform::UIRoot>();
    engine.ActiveScene().CreateObject("Camera", &ui.GetTransform()).AddComponent<platform::UICamera>();
    Director().enemyIcon = Common::ResourceLoad("Prefabs/UI/EnemyPositionIcon");
    MakeRadar();
    NpcCharacter& enemy = StandingEnemy({5.0f, 0.0f, 0.0f});
    const platform::Ref<platform::GameObject> icon(enemy.positionIcon);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<UIEnemyPositionIcon>()->targetEnemy.Get(), &enemy);
    RunFor(0.2f);
    ASSERT_TRUE(icon) << "alive while its enemy is";
    // The search includes inactive children; the sprite is hidden here and would otherwise not be
    // found.
    EXPECT_FALSE(icon->GetComponentInChildren<platform::Sprite>(true)->GetGameObject().ActiveSelf())
        << "nothing lets the icons show";
    Kill(enemy);
    engine.RunFrame();
    EXPECT_FALSE(icon);
}

// The 1280 by 720 reference is cut down on one side until it has the device's shape, and never
// enlarged in these cases. For 2340 by 1080 the height becomes 1280 * 1080 / 2340 = 590.8, rounded
// to 591. For 1024 by 768 the width becomes 720 * 1024 / 768 = 960.
TEST(PositionIconTest, TheReferenceScreenTakesTheDevicesShape) {
    struct Case { int screenWidth; int screenHeight; platform::Vector2 fitted; const char* why; };
    const Case cases[] = {
        {1920, 1080, {1280, 720}, "the same shape keeps the reference"},
        {2340, 1080, {1280, 591}, "wider: the height shrinks, rounded"},
        {1024, 768, {960, 720}, "narrower: the width shrinks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const platform::Vector2 fitted = UIEnemyPositionIcon::FitReference(1280.0f, 720.0f, c.screenWidth, c.screenHeight);
        EXPECT_FLOAT_EQ(fitted.x, c.fitted.x);
        EXPECT_FLOAT_EQ(fitted.y, c.fitted.y);
    }
}

}  // namespace
}  // namespace game
