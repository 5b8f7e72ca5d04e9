/*
 * Checks the CustomMathf helpers for spawning prefabs, walking object trees, converting colours
 * and setting the time scale. The spawn tests share a small prefab whose position, rotation and
 * scale all differ from the neutral values, so each overload shows whether it keeps or replaces
 * the template's placement. The remaining helpers are tested on plain values or on the engine's
 * static time.
 */
#include "foundation/util/CustomMathf.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Quaternion;
using platform::Vector3;

// Carries nothing; it gives Spawn a component type to look for on the copy.
class Payload : public platform::Component {};

struct SpawnTest : ::testing::Test {
    platform::Engine engine;
    platform::PrefabRef prefab;

    void SetUp() override {
        // The prefab names its component by text, so the type must be registered before a copy is
        // made.
        platform::ComponentRegistry::Register<Payload>("Payload");
        prefab = std::make_shared<const platform::Prefab>("Shot", "Effect/Shot", platform::Json::parse(R"({
            "name": "Shot", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
            "components": [{"type": "Payload"}], "children": [{"name": "Tip"}]})"));
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* why) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << why;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << why;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << why;
}

TEST_F(SpawnTest, OverloadsPlaceTheCopyAsDocumented) {
    platform::GameObject& holder = engine.ActiveScene().CreateObject("Holder");
    // Moved and turned away from the origin, so that following the parent gives a different result
    // from staying at the world origin or keeping the template's placement.
    holder.GetTransform().SetPosition(Vector3(10, 0, 0));
    holder.GetTransform().SetEulerAngles(Vector3(0, 180, 0));

    const Payload* plain = CustomMathf::Spawn<Payload>(prefab);
    ASSERT_NE(plain, nullptr);
    ExpectNear(plain->GetTransform().Position(), Vector3(1, 2, 3), "plain copy keeps the template's placement");

    const Payload* atPosition = CustomMathf::Spawn<Payload>(prefab, Vector3(5, 0, 5));
    ExpectNear(atPosition->GetTransform().Position(), Vector3(5, 0, 5), "position overload");
    // The template's turn of 90 degrees about y takes forward from (0, 0, 1) to (1, 0, 0).
    ExpectNear(atPosition->GetTransform().Forward(), Vector3(1, 0, 0), "position overload keeps the rotation");

    const Payload* placed = CustomMathf::Spawn<Payload>(prefab, Vector3(0, 1, 0), Quaternion::Identity());
    ExpectNear(placed->GetTransform().Forward(), Vector3(0, 0, 1), "rotation overload");

    // The parent form sets aside the template's own position, rotation and scale: the copy sits at
    // (10, 0, 0) and not at an offset of (1, 2, 3).
    const Payload* child = CustomMathf::Spawn<Payload>(prefab, &holder.GetTransform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetTransform().Parent(), &holder.GetTransform());
    ExpectNear(child->GetTransform().Position(), Vector3(10, 0, 0), "parent form sits at the parent's origin");
    ExpectNear(child->GetTransform().LocalScale(), Vector3(1, 1, 1), "parent form is unscaled");
    ExpectNear(child->GetTransform().Forward(), holder.GetTransform().Forward(), "parent form is unrotated");

    // A null parent still selects the parent form, so the copy goes to the origin and not to the
    // template's (1, 2, 3).
    const Payload* orphan = CustomMathf::Spawn<Payload>(prefab, nullptr);
    ExpectNear(orphan->GetTransform().Position(), Vector3(0, 0, 0), "no parent: world origin");
}

TEST_F(SpawnTest, MissingTemplateOrComponentGivesNothing) {
    EXPECT_EQ(CustomMathf::Spawn<Payload>(nullptr), nullptr);
    // Every object has a Transform, so asking for it succeeds without any listed component.
    EXPECT_EQ(CustomMathf::Spawn<platform::Transform>(prefab)->Name(), "Shot");
    // Neither registered nor part of the prefab: a valid template still gives null when the copy
    // lacks the requested component.
    class Absent : public platform::Component {};
    EXPECT_EQ(CustomMathf::Spawn<Absent>(prefab), nullptr);
}

TEST_F(SpawnTest, TopLevelParentAndLayerForTheWholeTree) {
    platform::GameObject* copy = platform::Instantiate(*prefab);
    platform::GameObject& tip = copy->GetTransform().Find("Tip")->GetGameObject();
    EXPECT_EQ(&CustomMathf::GetTopLevelParent(tip), copy);
    CustomMathf::SetLayerAll(*copy, 11);
    EXPECT_EQ(copy->Layer(), 11);
    EXPECT_EQ(tip.Layer(), 11);
}

TEST(ColourHelpers, FloatColourAndIntegerChannels) {
    struct Case { platform::Color color; const char* expected; };
    // The second case tells truncation from rounding: 0.5 * 255 is 127.5 and gives 7F, and 0.25 *
    // 255 is 63.75 and gives 3F, where rounding would give 80 and 40.
    const Case cases[] = {
        {platform::Color(1, 0, 0), "[FF0000]"},
        {platform::Color(0.5f, 0.25f, 1.0f, 0.0f), "[7F3FFF]"},  // truncated, alpha ignored
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomMathf::ColorToHexString(c.color), c.expected);
    }
    // The channels go in as red, green, blue, alpha and are divided by 255: 51 becomes 0.2 and 102
    // becomes 0.4.
    const platform::Color color = CustomMathf::IntToColor(255, 0, 51, 102);
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.b, 0.2f);
    EXPECT_FLOAT_EQ(color.a, 0.4f);
}

TEST(TimeScaleHelper, SetsTheEnginesScale) {
    platform::Engine engine;
    CustomMathf::SetTimeScale(0.0f);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    // The scale is read through a static call, so ending on 1 also leaves time running at its
    // normal rate.
    CustomMathf::SetTimeScale(1.0f);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
