/*
 * Casts one ray at one collider per table row and checks whether it hits, and on a hit the
 * collider, distance, normal and point. Each row carries a factory that adds its collider to a
 * fresh object five units down the z axis, so the expected numbers follow from the default shape
 * sizes and that offset. The fixture supplies the scene that Physics::Raycast queries. No frame is
 * run, so the cast must see colliders, scales and rotations set just before it.
 */
#include "PhysicsFixture.h"

namespace platform {
namespace {

struct RayShapeCase {
    const char* why;
    std::function<Collider&(GameObject&)> make;   // on an object at (0, 0, 5)
    Vector3 origin;
    Vector3 direction;
    bool struck;
    // Measured along the normalised direction. Like the normal, it is not read when struck is
    // false, so the rows for misses leave both at zero.
    float distance;
    Vector3 normal;
};

class RayAgainstShapes : public PhysicsFixture, public ::testing::WithParamInterface<RayShapeCase> {};

TEST_P(RayAgainstShapes, StrikesTheSurfaceWithItsNormal) {
    const RayShapeCase& c = GetParam();
    GameObject& object = Object("Shape", Vector3(0.0f, 0.0f, 5.0f));
    Collider& collider = c.make(object);
    RaycastHit hit;
    const bool struck = Physics::Raycast(c.origin, c.direction, 100.0f, Physics::kAllLayers, hit);
    // A fatal check, because after a wrong result the comparisons below would read a hit that does
    // not belong to the row.
    ASSERT_EQ(struck, c.struck) << c.why;
    if (!struck) {
        return;
    }
    EXPECT_EQ(hit.collider, &collider) << c.why;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.why;
    EXPECT_TRUE(Near(hit.normal, c.normal)) << c.why;
    EXPECT_TRUE(Near(hit.point, c.origin + c.direction.Normalized() * c.distance)) << c.why;
}

Collider& UnitSphere(GameObject& object) { return object.AddComponent<SphereCollider>(); }
// The radius of 0.5 grows to 0.5 * 4 = 2, so a ray along z strikes at 5 - 2 = 3, although the z
// scale alone would give 4.
Collider& ScaledSphere(GameObject& object) {
    object.GetTransform().SetLocalScale(Vector3(1.0f, 4.0f, 2.0f));   // the largest axis counts
    return object.AddComponent<SphereCollider>();
}
Collider& OffsetSphere(GameObject& object) {
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    sphere.SetCenter(Vector3(0.0f, 2.0f, 0.0f));
    return sphere;
}
// The turn points a vertical edge at the ray's origin, at z = 5 - 0.70711. At x = 0.2 the 45
// degree face lies 0.2 further back, hence 5 - 0.50711.
Collider& TurnedBox(GameObject& object) {
    object.GetTransform().SetRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    return object.AddComponent<BoxCollider>();
}
// The height includes both caps: with radius 0.5 the straight part spans x from -1.5 to 1.5 and
// the tips lie at -2 and 2.
Collider& CapsuleAlongX(GameObject& object) {
    CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleCollider::Axis::X);
    capsule.SetHeight(4.0f);
    return capsule;
}

// The grazing ray passes 0.5 from the centre, since 0.3 and 0.4 make a 3-4-5 triangle, so it only
// touches and still counts. On the capsule's rounded side, y = 0.3 leaves a depth of sqrt(0.25 -
// 0.09) = 0.4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayAgainstShapes,
    ::testing::Values(
        RayShapeCase{"sphere head on", UnitSphere, Vector3::Zero(), Vector3::Forward(), true, 4.5f, Vector3::Back()},
        RayShapeCase{"sphere grazed off centre", UnitSphere, Vector3(0.3f, 0.4f, 0.0f), Vector3::Forward(), true,
                     5.0f, Vector3(0.6f, 0.8f, 0.0f)},
        RayShapeCase{"sphere missed", UnitSphere, Vector3(0.6f, 0.0f, 0.0f), Vector3::Forward(), false, 0.0f, {}},
        RayShapeCase{"sphere scaled by its largest axis", ScaledSphere, Vector3::Zero(), Vector3::Forward(), true,
                     3.0f, Vector3::Back()},
        RayShapeCase{"sphere centre offset", OffsetSphere, Vector3(0.0f, 2.0f, 0.0f), Vector3::Forward(), true, 4.5f,
                     Vector3::Back()},
        RayShapeCase{"box turned 45 degrees: strikes the face right of the edge", TurnedBox, Vector3(0.2f, 0.0f, 0.0f),
                     Vector3::Forward(), true, 5.0f - 0.50711f, Vector3(0.70711f, 0.0f, -0.70711f)},
        RayShapeCase{"box from above", [](GameObject& o) -> Collider& { return o.AddComponent<BoxCollider>(); },
                     Vector3(0.0f, 10.0f, 5.0f), Vector3::Down(), true, 9.5f, Vector3::Up()},
        RayShapeCase{"capsule side", CapsuleAlongX, Vector3(1.5f, 0.0f, 0.0f), Vector3::Forward(), true, 4.5f,
                     Vector3::Back()},
        RayShapeCase{"capsule cap along its axis", CapsuleAlongX, Vector3(10.0f, 0.0f, 5.0f), Vector3::Left(), true,
                     8.0f, Vector3::Right()},
        RayShapeCase{"capsule rounded end", CapsuleAlongX, Vector3(1.5f, 0.3f, 0.0f), Vector3::Forward(), true,
                     5.0f - 0.4f, Vector3(0.0f, 0.6f, -0.8f)},
        RayShapeCase{"start inside a sphere: not struck", UnitSphere, Vector3(0.0f, 0.0f, 5.0f), Vector3::Forward(),
                     false, 0.0f, {}},
        RayShapeCase{"start inside a box: not struck",
                     [](GameObject& o) -> Collider& { return o.AddComponent<BoxCollider>(); }, Vector3(0.0f, 0.0f, 5.0f),
                     Vector3::Up(), false, 0.0f, {}},
        RayShapeCase{"start inside a capsule: not struck", CapsuleAlongX, Vector3(1.0f, 0.0f, 5.0f), Vector3::Left(),
                     false, 0.0f, {}}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace platform
