/*
 * Checks physics components built from templates, then the way a whole scene's colliders feed
 * navigation and ray casts. The first two tests spawn single objects and read their fields. The
 * last writes a scene file, registers a scene that is built from it, loads it and queries the
 * result through the static NavMesh and Physics interfaces.
 */
#include "TemplateFixture.h"

#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {
namespace {

using PhysicsTemplateTest = TemplateFixture;

// One object carries a body and three different colliders, so each lookup by type must find its
// own one.
TEST_F(PhysicsTemplateTest, BodyAndColliderFieldsAreApplied) {
    GameObject* object = Spawn(R"([
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "mass": 3, "drag": 0.5,
         "constraints": ["FreezeRotation", "FreezePositionY"]},
        {"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.4, "height": 2, "direction": "Y"},
        {"type": "SphereCollider", "isTrigger": true, "radius": 2},
        {"type": "BoxCollider", "size": [1, 2, 3]}])");
    ASSERT_NE(object, nullptr);
    const Rigidbody* body = object->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
    EXPECT_TRUE(HasConstraint(body->Constraints(), RigidbodyConstraints::FreezeRotation));
    EXPECT_TRUE(HasConstraint(body->Constraints(), RigidbodyConstraints::FreezePositionY));
    // Constraints combine as flags; an axis that was not listed must stay free.
    EXPECT_FALSE(HasConstraint(body->Constraints(), RigidbodyConstraints::FreezePositionX));
    const CapsuleCollider* capsule = object->GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->Center().y, 1.0f);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.4f);
    EXPECT_TRUE(object->GetComponent<SphereCollider>()->IsTrigger());
    EXPECT_FLOAT_EQ(object->GetComponent<BoxCollider>()->Size().z, 3.0f);
}

// The unknown name comes first in the list, so the second constraint is applied only if reading
// goes on after the error.
TEST_F(PhysicsTemplateTest, UnknownConstraintIsLoggedAndSkipped) {
    LogCapture log;
    GameObject* object = Spawn(R"([{"type": "Rigidbody", "constraints": ["FreezeEverything", "FreezePositionX"]}])");
    EXPECT_TRUE(log.Contains("FreezeEverything"));
    EXPECT_TRUE(HasConstraint(object->GetComponent<Rigidbody>()->Constraints(), RigidbodyConstraints::FreezePositionX));
}

// The ground is 1 high and centred at y = -0.5, so its top lies at y = 0. The pillar is 2 wide and
// centred at x = 5, so it covers x from 4 to 6 and rises to y = 2.
TEST_F(PhysicsTemplateTest, SceneStaticCollidersBecomeTheNavigationMeshAndRayTargets) {
    Write("Scenes/Arena", R"({"name": "Arena", "objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Pillar", "position": [5, 1, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}]})");
    // The builder runs when the scene loads and dereferences the prefab, so the file has to be
    // written before that.
    engine.Scenes().Add(5, "Arena", [](Scene& scene) {
        BuildSceneFromTemplate(scene, *Resources::LoadPrefab("Scenes/Arena"));
    });
    engine.LoadSceneImmediate(5);
    engine.RunFrames(2);

    NavMeshHit onFloor;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(-5, 0, -5), onFloor, 1.0f, NavMesh::kAllAreas));
    EXPECT_NEAR(onFloor.position.y, 0.0f, 0.3f);
    NavMeshHit insidePillar;
    // A miss is fine, and so is a hit beside the pillar. Only a point less than 0.9 from the
    // centre in x, between 4.1 and 5.9, counts as floor inside the footprint.
    const bool found = NavMesh::SamplePosition(Vector3(5, 0, 0), insidePillar, 0.5f, NavMesh::kAllAreas);
    EXPECT_FALSE(found && std::fabs(insidePillar.position.x - 5.0f) < 0.9f) << "the pillar's footprint is not floor";

    RaycastHit hit;
    // The ray runs along +x at y = 1, above the ground and below the pillar's top, so the first
    // thing it meets is the pillar's near face at 5 - 1 = 4.
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 1, 0), Vector3(1, 0, 0), 50.0f, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
