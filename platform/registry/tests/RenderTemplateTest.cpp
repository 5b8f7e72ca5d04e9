/*
 * Spawns rendering components from JSON templates and checks their fields, one component type or
 * variation per table row. Each row pairs its JSON with a function that inspects the spawned
 * object, because the components have little in common to compare. The loop spawns the object,
 * hands it to that function and then requires that nothing was logged. The rows thus describe
 * valid data only; bad enum names are covered in EnumNamesTest.
 */
#include "platform/registry/tests/TemplateFixture.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <functional>

namespace platform {
namespace {

// The check gets the object spawned for its own row, so objects left from earlier rows do not
// affect it.
struct RenderCase {
    const char* why;
    const char* components;
    // Returns void because the fatal ASSERT macros need that. A fatal failure leaves only this
    // function, so the loop still runs the log check and the remaining rows.
    std::function<void(GameObject&)> check;
};

// Colours appear in both accepted forms, hex text and number arrays, and several rows leave keys
// out to pin the defaults.
TEST_F(TemplateFixture, RenderComponentsTakeTheirTemplateFields) {
    const RenderCase cases[] = {
        {"mesh shape, shadows, material values and overrides",
         R"([{"type": "MeshRenderer", "shape": "Capsule", "castShadows": false, "receiveShadows": false,
              "material": {"shader": "Custom/Hit", "name": "Body", "color": "#ff000080",
                           "floats": {"_Hit": 0.5}, "colors": {"_TintColor": [0, 1, 0]},
                           "textures": {"_MainTex": "Texture/Body"}, "textureOffsets": {"_MainTex": [0, 0.5]}},
              "propertyBlock": {"floats": {"_EffectAmount": 0.25}}}])",
         [](GameObject& object) {
             const MeshRenderer& mesh = *object.GetComponent<MeshRenderer>();
             EXPECT_EQ(mesh.Shape(), PrimitiveType::Capsule);
             EXPECT_FALSE(mesh.CastShadows());
             EXPECT_FALSE(mesh.ReceiveShadows());
             // Fatal, since the material is dereferenced next.
             ASSERT_NE(mesh.SharedMaterial(), nullptr);
             const Material& material = *mesh.SharedMaterial();
             EXPECT_EQ(material.ShaderName(), "Custom/Hit");
             EXPECT_EQ(material.Name(), "Body");
             EXPECT_FLOAT_EQ(material.GetColor().r, 1.0f);
             // The last two hex digits of #ff000080 are the alpha: 0x80 is 128, so the value is
             // 128 / 255, about 0.502. The leading ff gives a red of exactly 1.
             EXPECT_NEAR(material.GetColor().a, 128.0f / 255.0f, 1e-6f);
             EXPECT_FLOAT_EQ(material.GetFloat("_Hit"), 0.5f);
             // An array of three numbers leaves the alpha out and must still equal the named
             // colour.
             EXPECT_EQ(material.GetColor("_TintColor"), Color::Green());
             EXPECT_EQ(material.GetTexture("_MainTex"), "Texture/Body");
             EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(0.0f, 0.5f));
             EXPECT_FALSE(mesh.HasOwnMaterial()) << "data materials are shared ones until GetMaterial";
             // The override sits in the property block and not in the material, so it is read from
             // there.
             EXPECT_FLOAT_EQ(mesh.PropertyBlock().GetFloat("_EffectAmount"), 0.25f);
         }},
        {"a model name makes the shape Model; a material keeps white and Standard by default",
         R"([{"type": "MeshRenderer", "model": "Model/Enemy/Zombie", "material": {}}])",
         [](GameObject& object) {
             const MeshRenderer& mesh = *object.GetComponent<MeshRenderer>();
             // The JSON has no shape key; the model name alone switches the shape.
             EXPECT_EQ(mesh.Shape(), PrimitiveType::Model);
             EXPECT_EQ(mesh.ModelName(), "Model/Enemy/Zombie");
             // An empty material object still creates a material, and the two checks below pin its
             // defaults.
             ASSERT_NE(mesh.SharedMaterial(), nullptr);
             EXPECT_EQ(mesh.SharedMaterial()->ShaderName(), "Standard");
             EXPECT_EQ(mesh.SharedMaterial()->GetColor(), Color::White());
         }},
        {"skinned mesh keeps its capsule and takes one material per slot",
         R"([{"type": "SkinnedMeshRenderer", "materials": [{"shader": "Body"}, {"shader": "Eyes", "color": [0, 0, 1]}]}])",
         [](GameObject& object) {
             const SkinnedMeshRenderer& body = *object.GetComponent<SkinnedMeshRenderer>();
             // Neither shape nor model is given, so this is the component's own default, unlike
             // the plain MeshRenderer, which starts as a Cube.
             EXPECT_EQ(body.Shape(), PrimitiveType::Capsule);
             // Stops here if the count is wrong, because both slots are indexed below. Slots
             // follow the order of the JSON array.
             ASSERT_EQ(body.SharedMaterials().size(), 2u);
             EXPECT_EQ(body.SharedMaterials()[0]->ShaderName(), "Body");
             EXPECT_EQ(body.SharedMaterials()[1]->GetColor(), Color::Blue());
         }},
        {"light type by name and its values",
         R"([{"type": "Light", "lightType": "Spot", "color": [1, 0, 0], "intensity": 2.5, "range": 4, "spotAngle": 45}])",
         [](GameObject& object) {
             const Light& light = *object.GetComponent<Light>();
             // Spot differs from the default type, Point, so the name must have been read from the
             // data.
             EXPECT_EQ(light.Type(), LightType::Spot);
             EXPECT_EQ(light.GetColor(), Color::Red());
             EXPECT_FLOAT_EQ(light.Intensity(), 2.5f);
             EXPECT_FLOAT_EQ(light.Range(), 4.0f);
             EXPECT_FLOAT_EQ(light.SpotAngle(), 45.0f);
         }},
        {"line points, widths, colours and space",
         R"([{"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 10]], "startWidth": 0.1, "endWidth": 0.02,
              "startColor": [1, 0, 0], "endColor": [1, 0, 0, 0], "useWorldSpace": false}])",
         [](GameObject& object) {
             const LineRenderer& line = *object.GetComponent<LineRenderer>();
             // Guards the lookup of point 1, the second of the two.
             ASSERT_EQ(line.PositionCount(), 2);
             EXPECT_EQ(line.GetPosition(1), Vector3(0, 0, 10));
             EXPECT_FLOAT_EQ(line.StartWidth(), 0.1f);
             EXPECT_FLOAT_EQ(line.EndWidth(), 0.02f);
             EXPECT_EQ(line.StartColor(), Color::Red());
             // The fourth number is the alpha, so the line ends in a fully transparent red, while
             // the start colour with three numbers equals plain red.
             EXPECT_EQ(line.EndColor(), Color(1, 0, 0, 0));
             EXPECT_FALSE(line.UseWorldSpace());
         }},
        {"trail length, spacing and emitting",
         R"([{"type": "TrailRenderer", "time": 0.3, "minVertexDistance": 0.5, "emitting": false}])",
         [](GameObject& object) {
             // Emitting is switched off in the data, which shows that an explicit false is
             // applied.
             const TrailRenderer& trail = *object.GetComponent<TrailRenderer>();
             EXPECT_FLOAT_EQ(trail.Time(), 0.3f);
             EXPECT_FLOAT_EQ(trail.MinVertexDistance(), 0.5f);
             EXPECT_FALSE(trail.Emitting());
         }},
        {"particle main settings, emission, bursts and seed",
         R"([{"type": "ParticleSystem", "randomSeed": 42,
              "main": {"duration": 1, "loop": false, "startLifetime": 0.5, "startSpeed": 2, "startSize": 0.3,
                       "startColor": "#00ff00", "gravityModifier": 1, "maxParticles": 20, "playOnAwake": false,
                       "useUnscaledTime": true},
              "emission": {"enabled": false, "rateOverTime": 3, "bursts": [{"time": 0.5, "count": 8}, {"count": 2}]}}])",
         [](GameObject& object) {
             const ParticleSystem& particles = *object.GetComponent<ParticleSystem>();
             // The main settings and the emission are separate nested objects in the JSON and are
             // read through separate accessors, while the seed sits at the top level.
             const ParticleSystemMain& main = particles.Main();
             EXPECT_FLOAT_EQ(main.duration, 1.0f);
             EXPECT_FALSE(main.loop);
             EXPECT_FLOAT_EQ(main.startLifetime, 0.5f);
             EXPECT_FLOAT_EQ(main.startSpeed, 2.0f);
             EXPECT_FLOAT_EQ(main.startSize, 0.3f);
             EXPECT_EQ(main.startColor, Color::Green());
             EXPECT_FLOAT_EQ(main.gravityModifier, 1.0f);
             EXPECT_EQ(main.maxParticles, 20);
             EXPECT_FALSE(main.playOnAwake);
             EXPECT_TRUE(main.useUnscaledTime);
             EXPECT_FALSE(particles.Emission().enabled);
             EXPECT_FLOAT_EQ(particles.Emission().rateOverTime, 3.0f);
             // Both bursts are kept even though emission is disabled, so the switch does not
             // discard the data.
             ASSERT_EQ(particles.Emission().bursts.size(), 2u);
             EXPECT_EQ(particles.Emission().bursts[0].count, 8);
             // The second burst gives no time and gets 0. It stays second although its time is
             // earlier than the first one's 0.5, so the list is not sorted by time.
             EXPECT_FLOAT_EQ(particles.Emission().bursts[1].time, 0.0f);
             EXPECT_EQ(particles.RandomSeed(), 42u);
             // Depends on playOnAwake being applied before the system would start itself at spawn.
             EXPECT_FALSE(particles.IsPlaying()) << "play on awake was off";
         }},
        {"camera view settings",
         R"([{"type": "Camera", "fieldOfView": 40, "orthographic": true, "orthographicSize": 12, "depth": 2,
              "backgroundColor": [0, 0, 0], "cullingMask": 5}])",
         [](GameObject& object) {
             // The camera holds these as plain public fields; orthographic mode and both view
             // sizes are set together, and each must keep its own value.
             const Camera& camera = *object.GetComponent<Camera>();
             EXPECT_FLOAT_EQ(camera.fieldOfView, 40.0f);
             EXPECT_TRUE(camera.orthographic);
             EXPECT_FLOAT_EQ(camera.orthographicSize, 12.0f);
             EXPECT_FLOAT_EQ(camera.depth, 2.0f);
             EXPECT_EQ(camera.backgroundColor, Color::Black());
             EXPECT_EQ(camera.cullingMask, 5);
         }},
        {"a projector is only shown or not",
         R"([{"type": "Projector", "enabled": false}])",
         [](GameObject& object) { EXPECT_FALSE(object.GetComponent<Projector>()->Enabled()); }},
    };
    for (const RenderCase& row : cases) {
        SCOPED_TRACE(row.why);
        // Created before the spawn, so messages from reading the template are caught as well.
        LogCapture log;
        GameObject* object = Spawn(row.components);
        // Unlike a failure inside a check function, this one ends the whole test, as there would
        // be no object to pass on.
        ASSERT_NE(object, nullptr);
        row.check(*object);
        // Valid data must load silently, so even a row whose fields all match fails if anything
        // was logged. The first line is streamed only on failure, when the list is known to have
        // one.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
}

}  // namespace
}  // namespace platform
