/*
 * Checks the transform tree of a scene: how world placement is composed, how parenting, sibling
 * order and lookups behave, and when a change stamp stops holding. Each test gets a fresh engine
 * from the fixture and builds its objects in the active scene. The stamp cases form a table of
 * small functions; one test body builds the same tree for each row, applies that row's change and
 * asks whether the child sees it.
 */
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

// Compares each component with a tolerance of 1e-4, since composed rotations carry float rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct HierarchyTest : ::testing::Test {
    Engine engine;
    // Bound from engine, so engine must stay declared above it: members are initialised in
    // declaration order.
    Scene& scene = engine.ActiveScene();
};

TEST_F(HierarchyTest, ChildPlacementComposesParentPositionRotationAndScale) {
    Transform& parent = scene.CreateObject("P").GetTransform();
    parent.SetPosition(Vector3(10, 0, 0));
    parent.SetEulerAngles(Vector3(0, 90, 0));
    parent.SetLocalScale(Vector3(2, 2, 2));
    Transform& child = scene.CreateObject("C", &parent).GetTransform();
    child.SetLocalPosition(Vector3(0, 0, 1));

    ExpectNear(child.Position(), Vector3(12, 0, 0));  // forward of a 90° yaw is +x, scaled by 2
    ExpectNear(child.Forward(), Vector3(1, 0, 0));
    ExpectNear(child.LossyScale(), Vector3(2, 2, 2));
    // The inverse undoes the parent step by step: (12, 0, 0) less its position is (2, 0, 0),
    // turned back by 90° that is (0, 0, 2), and divided by the scale of 2 it is (0, 0, 1).
    ExpectNear(parent.InverseTransformPoint(child.Position()), Vector3(0, 0, 1));
    ExpectNear(parent.TransformPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
}

TEST_F(HierarchyTest, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
    Transform& parent = scene.CreateObject("P").GetTransform();
    parent.SetPosition(Vector3(5, 1, -2));
    parent.SetEulerAngles(Vector3(0, 45, 0));
    Transform& kept = scene.CreateObject("Kept").GetTransform();
    kept.SetPosition(Vector3(1, 2, 3));
    Transform& moved = scene.CreateObject("Moved").GetTransform();
    moved.SetPosition(Vector3(1, 2, 3));

    // By default the world placement stays and the local one is recomputed to fit. With false the
    // local values stay as they are, so (1, 2, 3) now counts from the parent and the object moves
    // in the world.
    kept.SetParent(&parent);
    moved.SetParent(&parent, false);
    ExpectNear(kept.Position(), Vector3(1, 2, 3));
    ExpectNear(kept.Forward(), Vector3(0, 0, 1));
    ExpectNear(moved.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(parent.ChildCount(), 2);
    // Three objects were created, but the two that were parented no longer count as roots.
    EXPECT_EQ(scene.RootCount(), 1);
}

TEST_F(HierarchyTest, ParentingUnderOwnDescendantIsRefused) {
    Transform& parent = scene.CreateObject("P").GetTransform();
    Transform& child = scene.CreateObject("C", &parent).GetTransform();
    // Accepting this would close a loop, and a walk up through Parent() would never end. The call
    // must leave both links as they were.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(HierarchyTest, LookAtFacesTheTarget) {
    Transform& eye = scene.CreateObject("Eye").GetTransform();
    eye.SetPosition(Vector3(0, 0, 0));
    // The direction to the target is (-3, 0, 0); Forward has unit length, so it comes out as (-1,
    // 0, 0).
    eye.LookAt(Vector3(-3, 0, 0));
    ExpectNear(eye.Forward(), Vector3(-1, 0, 0));
}

TEST_F(HierarchyTest, FindByNameAndPath) {
    GameObject& panel = scene.CreateObject("RadarPanel");
    GameObject& group = scene.CreateObject("DotGroup", &panel.GetTransform());
    GameObject& hidden = scene.CreateObject("Hidden", &panel.GetTransform());
    hidden.SetActive(false);

    struct Case { const char* query; GameObject* expected; const char* why; };
    const Case cases[] = {
        {"RadarPanel/DotGroup", &group, "path from a root"},
        {"/RadarPanel/DotGroup", &group, "leading slash"},
        {"DotGroup", &group, "name anywhere in the hierarchy"},
        {"RadarPanel/Hidden", nullptr, "inactive objects are not found"},
        {"Hidden", nullptr, "inactive objects are not found by name either"},
        {"DotGroup/RadarPanel", nullptr, "path must start at a root"},
        {"Nothing", nullptr, "unknown name"},
    };
    for (const Case& c : cases) {
        // The reason goes into the failure message, since the rows share one assertion and the
        // line alone would not tell them apart.
        EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.why;
    }
    EXPECT_EQ(panel.GetTransform().Find("Hidden"), &hidden.GetTransform()) << "Transform::Find sees inactive children";
}

// Has no behaviour of its own; it only gives the typed lookups something to find.
class Marker : public Component {
public:
    bool WantsUpdate() const override { return false; }
};

TEST_F(HierarchyTest, ComponentLookupsInChildrenAndParents) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& middle = scene.CreateObject("Middle", &root.GetTransform());
    GameObject& leaf = scene.CreateObject("Leaf", &middle.GetTransform());
    Marker& onMiddle = middle.AddComponent<Marker>();
    Marker& onLeaf = leaf.AddComponent<Marker>();

    // GetComponent looks at the object itself, and the markers sit one and two levels below.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onMiddle);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    // The search upwards begins at the object itself, so the leaf's own marker wins over the one
    // on its parent.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &onLeaf);
    // Activity is inherited, so this hides the leaf too and leaves neither marker for the default
    // lookup. Passing true includes inactive objects.
    middle.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &onMiddle);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(true), &onMiddle);
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    Transform& parent = scene.CreateObject("P").GetTransform();
    Transform& a = scene.CreateObject("A", &parent).GetTransform();
    Transform& b = scene.CreateObject("B", &parent).GetTransform();
    // B goes from index 1 to 0, which pushes A to 1; setting A to 0 below turns the order back.
    b.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &a);
}

// Whether a stamp taken after the setup still holds for the child after one change.
struct StampCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture. Each one takes all
    // five transforms to share this signature and uses at most two of them.
    void (*change)(Transform& root, Transform& parent, Transform& child, Transform& grandchild, Transform& other);
    bool childChanged;
};

// Joins the fixture, which supplies the engine and scene, with the table row that GetParam
// returns.
class ChangeStamps : public HierarchyTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(ChangeStamps, TellWhetherAWorldPlacementMayHaveChanged) {
    const StampCase& c = GetParam();
    Transform& root = scene.CreateObject("Root").GetTransform();
    Transform& parent = scene.CreateObject("Parent", &root).GetTransform();
    Transform& child = scene.CreateObject("Child", &parent).GetTransform();
    Transform& grandchild = scene.CreateObject("Grandchild", &child).GetTransform();
    Transform& other = scene.CreateObject("Other").GetTransform();
    // Taken once the whole tree stands: building it can take stamps too, and an earlier stamp
    // could then report a change even for the row that does nothing.
    const std::uint64_t stamp = Transform::LatestChangeStamp();
    c.change(root, parent, child, grandchild, other);
    EXPECT_EQ(child.ChangedSince(stamp), c.childChanged) << c.name;
}

// Rows that expect true change the child or something above it; the others change nothing, a
// separate tree or a descendant. All transforms draw from one counter, so moving the other tree
// raises the latest stamp without altering the child's answer. The generator at the end names
// cases by index, because test names may not hold the spaces and apostrophes of the row names.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeStamps,
    ::testing::Values(
        StampCase{"nothing", [](Transform&, Transform&, Transform&, Transform&, Transform&) {}, false},
        StampCase{"its own local position",
                  [](Transform&, Transform&, Transform& c, Transform&, Transform&) { c.SetLocalPosition({1, 0, 0}); }, true},
        StampCase{"its own local scale",
                  [](Transform&, Transform&, Transform& c, Transform&, Transform&) { c.SetLocalScale({2, 2, 2}); }, true},
        StampCase{"its parent's world rotation",
                  [](Transform&, Transform& p, Transform&, Transform&, Transform&) { p.SetEulerAngles({0, 90, 0}); }, true},
        StampCase{"the root's world position",
                  [](Transform& r, Transform&, Transform&, Transform&, Transform&) { r.SetPosition({0, 0, 5}); }, true},
        StampCase{"a new parent",
                  [](Transform&, Transform&, Transform& c, Transform&, Transform& o) { c.SetParent(&o, false); }, true},
        StampCase{"its parent under a new parent",
                  [](Transform&, Transform& p, Transform&, Transform&, Transform& o) { p.SetParent(&o); }, true},
        StampCase{"another tree moving",
                  [](Transform&, Transform&, Transform&, Transform&, Transform& o) { o.SetPosition({3, 0, 0}); }, false},
        StampCase{"its own child moving",
                  [](Transform&, Transform&, Transform&, Transform& g, Transform&) { g.SetLocalPosition({0, 1, 0}); },
                  false}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace platform
