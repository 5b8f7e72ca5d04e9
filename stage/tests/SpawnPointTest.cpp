// Where enemies appear: on a ring around the player in open space, else at the stage's fallback.
#include "stage/tests/StageTestRig.h"

#include "platform/physics/BoxCollider.h"

#include <cmath>
#include <optional>
#include <set>

namespace game {
namespace {

using platform::Vector3;

struct SpawnFixture : ::testing::Test, StageRig {
    // Passing false keeps the rig from loading the arena, so each test picks its own scene:
    // LoadStage for the arena, LoadField for a bare field.
    SpawnFixture() : StageRig(false) {}

    // The position is the block's centre: the ground, 1 thick and centred at y -0.5, has its top
    // at y 0, where the player stands.
    static void Block(platform::Scene& scene, const char* name, const Vector3& position, const Vector3& size) {
        platform::GameObject& block = scene.CreateObject(name);
        block.GetTransform().SetPosition(position);
        block.GetTransform().SetLocalScale(size);
        block.AddComponent<platform::BoxCollider>();
    }

    // A wide floor; walls of a 6 x 6 room around the origin when cramped; the fallback marker
    // when given.
    void LoadField(int index, bool cramped, std::optional<Vector3> respawn) {
        engine.Scenes().Add(index, "Field", [cramped, respawn](platform::Scene& scene) {
            Block(scene, "Ground", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
            if (cramped) {
                // The walls are centred 3 out and 1 thick, so their inner faces are 2.5 from the
                // player. At 7 long they reach 3.5 each way, as far as the outer faces of their
                // neighbours, which closes the corners.
                Block(scene, "North", {0.0f, 1.0f, 3.0f}, {7.0f, 3.0f, 1.0f});
                Block(scene, "South", {0.0f, 1.0f, -3.0f}, {7.0f, 3.0f, 1.0f});
                Block(scene, "East", {3.0f, 1.0f, 0.0f}, {1.0f, 3.0f, 7.0f});
                Block(scene, "West", {-3.0f, 1.0f, 0.0f}, {1.0f, 3.0f, 7.0f});
            }
            if (respawn) {
                scene.CreateObject("EnemyRespawn").GetTransform().SetPosition(*respawn);
            }
        });
        engine.LoadSceneImmediate(index);
        // The player is created in the active scene, so this has to come after the load.
        AddPlayer({0.0f, 0.0f, 0.0f});
        engine.RunFrame();
    }

    static void ExpectAt(const Vector3& got, const Vector3& wanted) {
        EXPECT_NEAR(got.x, wanted.x, 0.3f);
        EXPECT_NEAR(got.y, wanted.y, 0.3f);
        EXPECT_NEAR(got.z, wanted.z, 0.3f);
    }
};

TEST_F(SpawnFixture, InTheOpenArenaEveryPointIs20To29UnitsOutAtThePlayersHeight) {
    LoadStage();
    const EnemyPointMgr& points = EnemyPointMgr::Create();
    std::set<int> distances;
    for (int draw = 0; draw < 300; ++draw) {
        const Vector3 point = points.GetRandomPoint();
        // The player stands at the origin, so a point's length is its distance from the player.
        const float distance = point.Magnitude();
        EXPECT_EQ(point.y, 0.0f);
        EXPECT_GE(distance, 20.0f - 1e-3f);
        EXPECT_LE(distance, 29.0f + 1e-3f);
        EXPECT_NEAR(distance, std::round(distance), 1e-3f) << "the respawn distance plus whole units";
        // Rounded rather than cut off, so that a length such as 19.9999 counts as 20 and not as
        // 19.
        distances.insert(static_cast<int>(std::lround(distance)));
    }
    // The ten values are the whole distances 20 to 29, that is 25 with a spread of -5 to 4. If the
    // draws are even, 300 of them miss a value only about twice in 10^13 runs.
    EXPECT_EQ(distances.size(), 10u) << "every spread from -5 to 4 turns up";
}

// The expected point is kept apart from the marker because the two can differ: without a marker it
// is the origin, and a marker at height 3 gives a point at height 0.
struct FallbackCase {
    const char*         why;
    bool                cramped;
    std::optional<Vector3> respawn;
    Vector3             expected;
};

class FallbackTest : public SpawnFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, WithNoFreeRayTheStagesFallbackIsUsed) {
    const FallbackCase& c = GetParam();
    LoadField(20, c.cramped, c.respawn);
    const EnemyPointMgr& points = EnemyPointMgr::Create();
    // Drawn several times, since one draw could land on the fallback while another still found a
    // free direction.
    for (int draw = 0; draw < 5; ++draw) {
        ExpectAt(points.GetRandomPoint(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, FallbackTest, ::testing::Values(
    FallbackCase{"cornered: the \"EnemyRespawn\" point", true, Vector3{30.0f, 0.0f, 30.0f}, {30.0f, 0.0f, 30.0f}},
    FallbackCase{"cornered on a stage without one: the origin", true, std::nullopt, {0.0f, 0.0f, 0.0f}},
    FallbackCase{"nothing in any direction to strike: the redraws give up", false, Vector3{10.0f, 0.0f, -10.0f},
                 {10.0f, 0.0f, -10.0f}},
    FallbackCase{"a marker above the floor is brought down onto the walkable mesh", true, Vector3{-20.0f, 3.0f, 5.0f},
                 {-20.0f, 0.0f, 5.0f}}));

// Both fields are loaded in one engine, so a marker remembered from the first would give (30, 0,
// 30) again in the second.
TEST_F(SpawnFixture, EachSceneLooksItsOwnFallbackUp) {
    LoadField(21, true, Vector3{30.0f, 0.0f, 30.0f});
    ExpectAt(EnemyPointMgr::Create().GetRandomPoint(), {30.0f, 0.0f, 30.0f});
    LoadField(22, true, Vector3{-25.0f, 0.0f, 10.0f});
    ExpectAt(EnemyPointMgr::Create().GetRandomPoint(), {-25.0f, 0.0f, 10.0f});
}

// The enemy stands 28 from the player, beyond the 25 at which the far time counts. After 2 s the
// player steps to 8 from it for one frame, then goes back. 2.9 s later the enemy has been far for
// 4.9 s in all but must not have moved; the move has to come within the next 0.5 s.
TEST_F(SpawnFixture, AnEnemyLeftFarFromThePlayerIsMovedCloserAfter3Seconds) {
    LoadStage();
    EnemyMgr& director = Director();
    engine.RunFrames(3);
    ASSERT_TRUE(director.enmeyPointMgr);
    NpcCharacter& enemy = Spawn("Walker", {0.0f, 0.0f, -28.0f});
    NpcAI& ai = *enemy.npcAI;
    ai.SetSpeed(0.0f);   // it would otherwise walk in by itself
    engine.RunFrame();
    // Taken after a frame has run, so that any settling on arrival is not counted as a move.
    const Vector3 start = enemy.GetTransform().Position();
    const auto moved = [&enemy, start] { return (enemy.GetTransform().Position() - start).Magnitude(); };

    RunFor(2.0f);
    player->GetTransform().SetPosition({0.0f, 0.0f, -20.0f});   // one frame within 25 units
    engine.RunFrame();
    player->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    RunFor(2.9f);
    EXPECT_LT(moved(), 0.5f) << "the far time started again";
    ASSERT_TRUE(RunUntil([&] { return moved() > 1.0f; }, 0.5f));
    const float distance = enemy.GetTransform().Position().Magnitude();
    // The player is back at the origin, so this is the spawn ring of 20 to 29 again, with 0.5 of
    // slack at either end.
    EXPECT_LE(distance, 29.5f);
    EXPECT_GE(distance, 19.5f);
}

}  // namespace
}  // namespace game
