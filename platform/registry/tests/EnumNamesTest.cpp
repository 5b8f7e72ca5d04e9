/*
 * Feeds wrong enum values to components of several modules and checks that each falls back to its
 * default with a helpful log line. The cases sit in one table, each with its JSON, a piece of the
 * expected message and a predicate on the spawned object. One loop runs them all, so a new enum
 * field needs only a new row.
 */
#include "platform/registry/tests/TemplateFixture.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

#include <functional>

namespace platform {
namespace {

// The components text doubles as the trace label, so a failing row shows its own JSON.
struct EnumCase {
    const char* components;
    const char* logged;
    // Returns true when the field still has its default; each row looks up its own component type,
    // which must be in its JSON.
    std::function<bool(GameObject&)> keptDefault;
};

// The rows include near misses: 'Capsul' lacks a letter, and 'capsule' differs from a known name
// only in case, so matching is case-sensitive. The last row gives a number where a name is
// expected, which is reported as a wrong type instead of an unknown name.
TEST_F(TemplateFixture, UnknownEnumNamesAreLoggedAndKeepTheDefault) {
    const EnumCase cases[] = {
        {R"([{"type": "MeshRenderer", "shape": "Capsul"}])", "'shape' has unknown name 'Capsul' (known: Cube, Sphere, Capsule",
         [](GameObject& o) { return o.GetComponent<MeshRenderer>()->Shape() == PrimitiveType::Cube; }},
        {R"([{"type": "SkinnedMeshRenderer", "shape": "capsule"}])", "unknown name 'capsule'",
         [](GameObject& o) { return o.GetComponent<MeshRenderer>()->Shape() == PrimitiveType::Capsule; }},
        {R"([{"type": "Light", "lightType": "Laser"}])", "'Point' kept",
         [](GameObject& o) { return o.GetComponent<Light>()->Type() == LightType::Point; }},
        {R"([{"type": "Animator", "updateMode": "Fast"}])", "'Normal' kept",
         [](GameObject& o) { return o.GetComponent<Animator>()->UpdateMode() == AnimatorUpdateMode::Normal; }},
        {R"([{"type": "Animation", "wrapMode": "Bounce"}])", "'Default' kept",
         [](GameObject& o) { return o.GetComponent<Animation>()->GetWrapMode() == WrapMode::Default; }},
        {R"([{"type": "AudioSource", "category": "Voice"}])", "'Effect' kept",
         [](GameObject& o) { return o.GetComponent<AudioSource>()->Category() == AudioCategory::Effect; }},
        {R"([{"type": "NavMeshAgent", "obstacleAvoidanceType": "Best"}])", "'HighQualityObstacleAvoidance' kept",
         [](GameObject& o) {
             return o.GetComponent<NavMeshAgent>()->obstacleAvoidanceType == ObstacleAvoidanceType::HighQualityObstacleAvoidance;
         }},
        {R"([{"type": "NavMeshSurface", "collectObjects": 0, "buildOnStart": false}])", "'collectObjects' should be a text",
         [](GameObject& o) { return o.GetComponent<NavMeshSurface>()->collectObjects == CollectObjects::Children; }},
    };
    for (const EnumCase& row : cases) {
        SCOPED_TRACE(row.components);
        LogCapture log;
        GameObject* object = Spawn(row.components);
        // The object must exist despite the bad value, and the predicate dereferences it.
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(row.keptDefault(*object));
        EXPECT_TRUE(log.Contains(row.logged));
        EXPECT_TRUE(log.Contains("Template 'Test/Object'")) << "the line names the template";
    }
}

}  // namespace
}  // namespace platform
