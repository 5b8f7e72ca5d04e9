/*
 * Checks rays, lines, sphere casts and overlaps against layouts whose distances can be worked out
 * by hand. The fixture stands three thin walls across the x axis, each on its own layer, and the
 * tests add, move, relayer or disable objects around them. Many tests query without running a
 * frame, so a new collider must be found before any step. A wall moved through its Transform is
 * looked for only after a frame. One test uses a seeded crowd instead and checks two kinds of
 * query against each other.
 */
#include "PhysicsFixture.h"

#include "platform/base/Random.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// The base fixture is built first, so the engine and its world exist when these initialisers
// create the walls. Each wall is 0.2 m thick, with near faces at x = 1.9, 3.9 and 5.9, and reaches
// from -1 to 1 in y and z.
struct QueryTest : PhysicsFixture {
    // Walls across the +x axis at x = 2, 4, 6 on three layers.
    BoxCollider& enemy = Box("Enemy", Vector3(2.0f, 0.0f, 0.0f), Vector3(0.2f, 2.0f, 2.0f), Layer("Enemy"));
    BoxCollider& shield = Box("Shield", Vector3(4.0f, 0.0f, 0.0f), Vector3(0.2f, 2.0f, 2.0f), Layer("EnemyShield"));
    BoxCollider& wall = Box("Wall", Vector3(6.0f, 0.0f, 0.0f), Vector3(0.2f, 2.0f, 2.0f), Layer("Default"));
};

struct MaskCase {
    const char* why;
    std::vector<const char*> layers;
    const char* expected;    // nullptr: nothing struck
    // Measured to the near face, not the centre; unused when nothing is expected.
    float distance;
};

class RayThroughLayers : public QueryTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RayThroughLayers, StopsAtTheFirstListedLayer) {
    const MaskCase& c = GetParam();
    LayerMask mask;
    for (const char* name : c.layers) {
        // Layers are ORed in one by one, so their order in the list has no effect on the result.
        mask = LayerMask(mask | LayerMask::GetMask(name));
    }
    RaycastHit hit;
    const bool struck = Physics::Raycast(Vector3::Zero(), Vector3::Right(), 100.0f, mask, hit);
    if (c.expected == nullptr) {
        EXPECT_FALSE(struck) << c.why;
        // After a miss there is no collider to look at, and the checks below would dereference
        // one.
        return;
    }
    ASSERT_TRUE(struck) << c.why;
    EXPECT_EQ(hit.collider->Name(), c.expected) << c.why;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.why;
    EXPECT_TRUE(Near(hit.point, Vector3(c.distance, 0.0f, 0.0f))) << c.why;
    EXPECT_TRUE(Near(hit.normal, Vector3::Left())) << c.why;
    // The walls have no Rigidbody, so the hit names the collider's own Transform and a null body.
    EXPECT_EQ(hit.transform, &hit.collider->GetTransform()) << c.why;
    EXPECT_EQ(hit.rigidbody, nullptr) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RayThroughLayers,
    ::testing::Values(MaskCase{"everything: the nearest", {"Enemy", "EnemyShield", "Default"}, "Enemy", 1.9f},
                      MaskCase{"enemy layer unlisted: passes through it", {"EnemyShield"}, "Shield", 3.9f},
                      MaskCase{"only the wall behind two others", {"Default"}, "Wall", 5.9f},
                      MaskCase{"a layer nobody is on", {"Water"}, nullptr, 0.0f}),
    [](const auto& info) { return std::to_string(info.index); });

// The enemy wall's face at 1.9 lies between the two lengths, 1.5 and 2.5.
TEST_F(QueryTest, RayStopsShortOfMaxDistance) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 1.5f, Physics::kAllLayers, hit));
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 2.5f, Physics::kAllLayers, hit));
}

TEST_F(QueryTest, RaycastAllIsSortedNearestFirst) {
    // Shooting back from x = 10 meets the walls in the reverse of their creation order, so
    // unsorted results would show. The far faces are struck: 10 - 6.1 = 3.9 for the wall and 10 -
    // 2.1 = 7.9 for the enemy.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3(10.0f, 0.0f, 0.0f), Vector3::Left(), 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &wall);
    EXPECT_EQ(hits[1].collider, &shield);
    EXPECT_EQ(hits[2].collider, &enemy);
    EXPECT_NEAR(hits[0].distance, 3.9f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 7.9f, 1e-3f);
}

TEST_F(QueryTest, RaycastAllReportsAMeshOncePerCollider) {
    // A floor of two triangles, struck where they share an edge.
    MeshCollider& floor = Object("Floor", Vector3(20.0f, 0.0f, 0.0f)).AddComponent<MeshCollider>();
    // The order of the indices makes both triangles face up, which the normal check needs. The ray
    // lands on the diagonal from corner 0 to corner 2, which both triangles contain, so counting
    // hits by triangle could give two.
    floor.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3(20.0f, 5.0f, 0.0f), Vector3::Down(), 10.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, &floor);
    EXPECT_NEAR(hits[0].distance, 5.0f, 1e-3f);
    EXPECT_TRUE(Near(hits[0].normal, Vector3::Up()));
}

TEST_F(QueryTest, MeshFloorIsOneSidedForRays) {
    MeshCollider& floor = Object("Floor", Vector3(20.0f, 0.0f, 0.0f)).AddComponent<MeshCollider>();
    floor.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    EXPECT_TRUE(Physics::Raycast(Vector3(20.0f, 5.0f, 0.0f), Vector3::Down(), 10.0f));
    // From below, the ray meets only the backs of the triangles and passes through.
    EXPECT_FALSE(Physics::Raycast(Vector3(20.0f, -5.0f, 0.0f), Vector3::Up(), 10.0f));
}

TEST_F(QueryTest, BrokenMeshIsLoggedAndLeftEmpty) {
    // The capture must exist before SetMesh runs, or the message would be missed.
    LogCapture log;
    MeshCollider& floor = Object("Floor", Vector3(20.0f, 0.0f, 0.0f)).AddComponent<MeshCollider>();
    // Three indices do make a whole triangle, but 7 is out of range for three vertices. The mesh
    // is refused as a whole: no triangles remain and a ray finds nothing.
    floor.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}}, {0, 2, 7});
    EXPECT_TRUE(log.Contains("not a triangle list"));
    EXPECT_EQ(floor.TriangleCount(), 0);
    EXPECT_FALSE(Physics::Raycast(Vector3(20.0f, 5.0f, 0.0f), Vector3::Down(), 10.0f));
}

TEST_F(QueryTest, TriggersAreStruckOnlyWhenAsked) {
    // The pool spans x = 0.5 to 1.5, in front of the enemy wall. The last argument of Raycast
    // decides whether it is struck or passed over.
    SphereCollider& pool = Sphere("Pool", Vector3(1.0f, 0.0f, 0.0f), 0.5f);
    pool.SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 100.0f, Physics::kAllLayers, hit, true));
    EXPECT_EQ(hit.collider, &pool);
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 100.0f, Physics::kAllLayers, hit, false));
    EXPECT_EQ(hit.collider, &enemy);
}

TEST_F(QueryTest, IgnoreRaycastLayerIsOutOfTheDefaultMask) {
    // No frame runs before the query, so a change of layer must count at once. The ray then goes
    // through the enemy wall to the shield.
    enemy.GetGameObject().SetLayer(Layer("Ignore Raycast"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 100.0f, Physics::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider, &shield);
}

TEST_F(QueryTest, DisabledColliderIsNotStruck) {
    // Disabling also has to take effect without a step.
    enemy.SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &shield);
}

// The capsule sits on a child while the body is on the parent. The hit must name the capsule as
// collider but the parent's Transform, unlike a hit on a wall without a body. The distance is 3 m
// less the 0.5 m that an unsized capsule reaches toward the ray.
TEST_F(QueryTest, HitOnABodyNamesTheBodyTransform) {
    GameObject& character = Object("Character", Vector3(0.0f, 0.0f, 3.0f));
    Rigidbody& body = character.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    GameObject& part = engine.ActiveScene().CreateObject("Part", &character.GetTransform());
    part.GetTransform().SetLocalPosition(Vector3::Zero());
    CapsuleCollider& capsule = part.AddComponent<CapsuleCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.transform, &character.GetTransform());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(QueryTest, RaycastTieGoesToTheOlderCollider) {
    // Two identical volumes in one place: the one registered first is the hit, every time.
    BoxCollider& first = Box("First", Vector3(0.0f, 0.0f, 10.0f), Vector3::One());
    // Same centre and size as the first box, so both distances are equal and only the order of
    // registration can decide.
    Box("Second", Vector3(0.0f, 0.0f, 10.0f), Vector3::One());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &first);
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::Zero(), Vector3::Forward(), 100.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &first);
}

// A crowd of bodies on two layers among static boxes, in scattered order of creation: the
// nearest hit a ray reports must be the first of everything along it, whatever the mask.
TEST_F(QueryTest, RaycastReportsTheNearestOfACrowdForEveryMask) {
    // A fixed seed repeats the same crowd and the same rays in every run, so a ray number in a
    // failure message can be traced again.
    Random::InitState(11u);
    for (int index = 0; index < 150; ++index) {
        const Vector3 at(Random::Range(-20.0f, 20.0f), 0.0f, Random::Range(-20.0f, 20.0f));
        // Every third body goes to Player, 50 in all, and the other 100 to Enemy.
        GameObject& object = Object("Body", at, index % 3 == 0 ? Layer("Player") : Layer("Enemy"));
        object.AddComponent<CapsuleCollider>().SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        if (index % 5 == 0) {
            object.AddComponent<SphereCollider>().SetCenter(Vector3(0.0f, 2.2f, 0.0f));   // a head: two volumes
        }
        // Added after the colliders, so one body carries both the capsule and, on every fifth
        // object, the head.
        Body(*object.GetComponent<CapsuleCollider>(), true);
    }
    for (int index = 0; index < 30; ++index) {
        Box("Block", Vector3(Random::Range(-25.0f, 25.0f), 1.0f, Random::Range(-25.0f, 25.0f)), Vector3(2.0f, 2.0f, 2.0f));
    }
    engine.RunFrame();
    const LayerMask masks[] = {Physics::kAllLayers, LayerMask::GetMask("Enemy"), LayerMask::GetMask("Player", "Default"),
                               LayerMask::GetMask("Default")};
    int struck = 0;
    for (int ray = 0; ray < 400; ++ray) {
        const Vector3 origin(Random::Range(-22.0f, 22.0f), Random::Range(0.2f, 2.5f), Random::Range(-22.0f, 22.0f));
        // Directions are not normalised, and their length differs from ray to ray; both queries
        // get the same one.
        const Vector3 direction(Random::Range(-1.0f, 1.0f), Random::Range(-0.1f, 0.1f), Random::Range(-1.0f, 1.0f));
        // The masks take turns, 100 rays each.
        const LayerMask mask = masks[ray % 4];
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, direction, 40.0f, mask, hit);
        const std::vector<RaycastHit> all = Physics::RaycastAll(origin, direction, 40.0f, mask);
        // This must be fatal: if Raycast found something while the list was empty, front() below
        // would be undefined behaviour.
        ASSERT_EQ(found, !all.empty()) << "ray " << ray;
        if (found) {
            ++struck;
            // Comparing the collider as well as the distance means that both queries must settle
            // ties the same way.
            EXPECT_EQ(hit.collider, all.front().collider) << "ray " << ray;
            EXPECT_FLOAT_EQ(hit.distance, all.front().distance) << "ray " << ray;
        }
    }
    // If no ray struck anything, every comparison above would pass without testing much.
    EXPECT_GT(struck, 100);   // the rays really went through the crowd
}

TEST_F(QueryTest, LinecastStopsAtItsEnd) {
    RaycastHit hit;
    // The first line ends at 1.5, short of the face at 1.9. The second runs past both the enemy
    // and the shield and must report the nearer.
    EXPECT_FALSE(Physics::Linecast(Vector3::Zero(), Vector3(1.5f, 0.0f, 0.0f), hit));
    ASSERT_TRUE(Physics::Linecast(Vector3::Zero(), Vector3(5.0f, 0.0f, 0.0f), hit));
    EXPECT_EQ(hit.collider, &enemy);
}

TEST_F(QueryTest, SphereCastTouchesEarlierThanARay) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f, 0.0f, 0.0f), 0.5f, Vector3::Right(), hit, 100.0f));
    EXPECT_EQ(hit.collider, &enemy);
    // The sphere's front leads its centre by 0.5 m, so contact comes at 1.9 - 0.5 = 1.4. In the
    // offset cast below, the sphere's lowest point is at 1.6 - 0.5 = 1.1, just above the walls'
    // top at 1.
    EXPECT_NEAR(hit.distance, 1.4f, 0.02f);
    EXPECT_TRUE(Near(hit.normal, Vector3::Left(), 0.02f));
    // Passes beside the walls when offset past their edge by more than its radius.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f, 1.6f, 0.0f), 0.5f, Vector3::Right(), hit, 100.0f));
}

TEST_F(QueryTest, OverlapSphereIsFilteredByMask) {
    Sphere("Drop", Vector3(3.0f, 0.0f, 0.0f), 0.2f, Layer("Item"));
    // Sorted names make the comparisons independent of the order in which colliders are found.
    const auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> result;
        for (const Collider* collider : found) {
            result.push_back(collider->Name());
        }
        std::sort(result.begin(), result.end());
        return result;
    };
    const Vector3 centre(3.0f, 0.0f, 0.0f);
    // Radius 1.5 around x = 3 spans 1.5 to 4.5, which takes in the enemy and the shield but not
    // the wall at 5.9. The radius of 0.5 used last spans 2.5 to 3.5 and reaches neither neighbour.
    EXPECT_EQ(names(Physics::OverlapSphere(centre, 1.5f)), (std::vector<std::string>{"Drop", "Enemy", "Shield"}));
    EXPECT_EQ(names(Physics::OverlapSphere(centre, 1.5f, LayerMask::GetMask("Item", "EnemyShield"))),
              (std::vector<std::string>{"Drop", "Shield"}));
    EXPECT_EQ(names(Physics::OverlapSphere(centre, 0.5f, LayerMask::GetMask("Enemy"))), std::vector<std::string>{});
}

TEST_F(QueryTest, StaticColliderMovedByItsTransformIsFoundThereAfterTheStep) {
    enemy.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 8.0f));
    engine.RunFrame();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &enemy);
    // The box is 2 m deep along z, so its near face is at 8 - 1 = 7.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST_F(QueryTest, QueriesWithoutAWorldFindNothingAndSaySo) {
    // The fixture's engine and its walls still exist here, yet the query must go to the current
    // engine and not fall back to them.
    Engine other;   // becomes current, with no PhysicsWorld
    LogCapture log;
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Right()));
    EXPECT_TRUE(log.Contains("needs a PhysicsWorld"));
}

TEST_F(QueryTest, BadQueryArgumentsFindNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Zero(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), -1.0f, Physics::kAllLayers, hit));
    Sphere("Ball", Vector3(0.0f, 0.0f, 3.0f), 0.5f);   // sphere tests are the ones a NaN slips through
    // Ordered comparisons with NaN are false, so a test that only rejects values beyond a limit
    // lets NaN pass as a hit. Infinite origins, zero directions and negative lengths or radii must
    // likewise end as nothing found.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0.0f, 0.0f), Vector3::Right(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(-infinity, 0.0f, 0.0f), Vector3::Right(), 100.0f, Physics::kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3(1.0f, nan, 0.0f), 100.0f, Physics::kAllLayers, hit));
    EXPECT_TRUE(Physics::RaycastAll(Vector3(nan, nan, nan), Vector3::Right(), 100.0f).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::Zero(), -1.0f).empty());
}

}  // namespace
}  // namespace platform
