/*
 * Turns a scene, or the meshes under one object, into instance buckets and camera-facing
 * triangles, together with the view and light to draw them by. The full build reads the camera
 * first and adds what that camera may see. The two UI builds work the other way round: they gather
 * a subtree's meshes first, then derive the view from the box around them. All three write the
 * same members and begin by emptying the lists, so a result lasts only until the next build on the
 * same object. Looks are settled while gathering, so the finished instances carry plain numbers
 * and no link to a material.
 */
#include "platform/desktop/DrawList.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/ModelTable.h"
#include "platform/desktop/PrimitiveMeshes.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kTintColor = "_TintColor";
constexpr std::string_view kHit = "_Hit";
constexpr std::string_view kEffectAmount = "_EffectAmount";
// A floor's surface pattern, drawn from its world position so it stays put under a moving camera.
constexpr std::string_view kPattern = "_Pattern";
constexpr std::string_view kPatternTile = "_PatternTile";
// Used when neither the property block nor the material gives a tile size above zero.
constexpr float kDefaultPatternTile = 2.0f;
constexpr float kDebugLineWidth = 0.04f;   // thin, but a pixel or more from the game's camera
// The shadowed ground around the camera's focus, and how far the light's eye stands back.
constexpr float kMinShadowRadius = 8.0f;
// Caps the shadowed area, since one shadow view covers all of it and a wider box spreads the same
// map more thinly.
constexpr float kMaxShadowRadius = 45.0f;
// Half the depth of the light's box, so the focus sits midway between its near and far planes.
constexpr float kShadowEyeDistance = 60.0f;

// A renderer's look: its property block over its material.
struct SurfaceLook {
    Color               color = Color::White();
    float               hit = 0.0f;
    float               effect = 0.0f;
    bool                unlit = false;
    float               pattern = 0.0f;
    float               patternTile = kDefaultPatternTile;
};

// Each property is looked up by itself, so a block that sets only the hit amount still takes its
// colour from the material. Amounts are clamped to 0..1 here, whatever range a material or script
// supplied.
SurfaceLook ResolveLook(const Renderer& renderer) {
    SurfaceLook look;
    const Material* material = renderer.SharedMaterial().get();
    const MaterialPropertyBlock& block = renderer.PropertyBlock();
    // The fallback is optional so a caller can tell a property that is absent from one that is set
    // to white.
    const auto color = [&](std::string_view name, std::optional<Color> fallback) -> std::optional<Color> {
        if (block.HasProperty(name)) {
            return block.GetColor(name);
        }
        if (material != nullptr && material->HasProperty(name)) {
            return material->GetColor(name);
        }
        return fallback;
    };
    // An absent number reads as 0, which leaves its effect off.
    const auto number = [&](std::string_view name) {
        if (block.HasProperty(name)) {
            return block.GetFloat(name);
        }
        return material != nullptr && material->HasProperty(name) ? material->GetFloat(name) : 0.0f;
    };
    // The white fallback means this optional always holds a value, so it can be dereferenced
    // without a test.
    look.color = *color(Material::kColor, Color::White());
    // The tint multiplies the main colour instead of replacing it: a main red of 0.8 under a tint
    // red of 0.5 gives 0.4.
    if (const std::optional<Color> tint = color(kTintColor, std::nullopt)) {
        look.color = look.color * *tint;
    }
    look.hit = std::clamp(number(kHit), 0.0f, 1.0f);
    look.effect = std::clamp(number(kEffectAmount), 0.0f, 1.0f);
    look.pattern = std::clamp(number(kPattern), 0.0f, 1.0f);
    // Zero stands for both absent and unusable, so the default stays and the tile size is always
    // above zero.
    if (const float tile = number(kPatternTile); tile > 0.0f) {
        look.patternTile = tile;
    }
    if (material != nullptr) {
        // Shading is chosen by a case-sensitive search in the shader's name, so renaming a shader
        // can change how its objects are lit.
        const std::string& shader = material->ShaderName();
        look.unlit = shader.find("Unlit") != std::string::npos || shader.find("Particle") != std::string::npos;
    }
    return look;
}

// The colour a line or trail is drawn in: its tint or main colour, white without a material.
Color RibbonTint(const Renderer& renderer) {
    const Material* material = renderer.SharedMaterial().get();
    const MaterialPropertyBlock& block = renderer.PropertyBlock();
    // The name is the outer loop, so a tint on the material wins over a main colour in the block.
    // Unlike a mesh's look, the two are not multiplied: the first one found is the whole answer.
    for (const std::string_view name : {kTintColor, Material::kColor}) {
        if (block.HasProperty(name)) {
            return block.GetColor(name);
        }
        if (material != nullptr && material->HasProperty(name)) {
            return material->GetColor(name);
        }
    }
    return Color::White();
}

// Packs two switches into one float: 0 for neither, 1 for receiving, 2 for casting, 3 for both.
// The sum can be taken apart again only while the two constants stay distinct powers of two.
float ShadowFlags(const Renderer& renderer) {
    return (renderer.ReceiveShadows() ? kReceivesShadows : 0.0f) + (renderer.CastShadows() ? kCastsShadows : 0.0f);
}

// The colour comes in separately from the look because a model's parts can each have their own,
// while the hit, effect and pattern amounts are shared by the whole renderer.
MeshInstance MakeInstance(const Matrix4& placement, const SurfaceLook& look, const Color& color, float shadow) {
    MeshInstance instance;
    instance.model = placement.m;
    instance.color = color;
    instance.hit = look.hit;
    instance.effect = look.effect;
    instance.unlit = look.unlit ? 1.0f : 0.0f;
    instance.shadow = shadow;
    instance.pattern = look.pattern;
    instance.patternTile = look.patternTile;
    return instance;
}

// The walk starts at the object itself, so the object holding the root counts as inside. It costs
// one component lookup for each ancestor.
bool InUiTree(const GameObject& object) {
    for (const Transform* node = &object.GetTransform(); node != nullptr; node = node->Parent()) {
        if (node->GetGameObject().GetComponent<UIRoot>() != nullptr) {
            return true;
        }
    }
    return false;
}

// Writes six vertices with no index buffer, repeating corners 0 and 2 along the shared diagonal.
// Corners given out of order would make the triangles overlap instead of filling the quad.
void PushQuad(std::vector<BillboardVertex>& out, const BillboardVertex (&corners)[4]) {
    // Corners in order around the quad; two triangles.
    for (const int index : {0, 1, 2, 0, 2, 3}) {
        out.push_back(corners[index]);
    }
}

}  // namespace

// Empties the lists but leaves the view and light members as they were; each build that finds
// something to draw overwrites those it needs.
void DrawList::Clear() {
    for (std::vector<MeshInstance>& bucket : opaque) {
        bucket.clear();
    }
    for (std::vector<MeshInstance>& bucket : transparent) {
        bucket.clear();
    }
    particles.clear();
    ribbons.clear();
    labels.clear();
    // Only the full build's shadow step can turn this on again, which is what keeps the UI views
    // free of shadows.
    shadowsOn = false;
}

// Counts primitives, not renderers: a model of five parts adds five. One index serves both arrays
// because they have the same length.
int DrawList::MeshInstanceCount() const {
    std::size_t count = 0;
    for (std::size_t index = 0; index < opaque.size(); ++index) {
        count += opaque[index].size() + transparent[index].size();
    }
    return static_cast<int>(count);
}

void DrawList::Build(const Camera& camera, float aspect, ModelTable& models) {
    // The order matters. The shadow view needs the camera's position and forward as well as the
    // light's direction, the visibility test needs the culling mask, and labels, particles and
    // ribbons are laid out along the camera's axes.
    Clear();
    ReadCamera(camera, aspect);
    ReadLight();
    ReadShadowView(camera, aspect);
    RenderWorld::CollectMeshRenderers(meshRenderers);
    for (const MeshRenderer* renderer : meshRenderers) {
        if (Visible(*renderer)) {
            AddMesh(*renderer, models);
        }
    }
    RenderWorld::CollectParticleSystems(particleSystems);
    for (const ParticleSystem* system : particleSystems) {
        if (Visible(*system)) {
            AddParticles(*system);
        }
    }
    RenderWorld::CollectLines(lines);
    for (const LineRenderer* line : lines) {
        if (Visible(*line)) {
            AddLine(*line);
        }
    }
    RenderWorld::CollectTrails(trails);
    for (const TrailRenderer* trail : trails) {
        if (Visible(*trail)) {
            AddTrail(*trail);
        }
    }
    // Debug lines skip the visibility test, so the camera's culling mask does not hide them.
    for (const DebugDraw::Line& line : DebugDraw::CurrentLines()) {
        AddRibbonSegment(line.start, line.end, kDebugLineWidth, kDebugLineWidth, line.color, line.color);
    }
}

void DrawList::ReadCamera(const Camera& camera, float aspect) {
    const Transform& transform = camera.GetTransform();
    viewProjection = Matrix4::ViewProjection(camera, aspect);
    cameraPosition = transform.Position();
    cameraForward = transform.Forward();
    cameraRight = transform.Right();
    cameraUp = transform.Up();
    orthographic = camera.orthographic;
    cullingMask = camera.cullingMask;
    clearColor = camera.backgroundColor;
}

void DrawList::ReadLight() {
    // Without a directional light the scene is lit from above and a little behind the camera.
    lightDirection = Vector3(0.3f, -1.0f, 0.5f).Normalized();
    lightColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    RenderWorld::CollectLights(lights);
    // The first directional light collected wins and the rest are ignored, as are lights of other
    // types. With none, the values set above stay.
    for (const Light* light : lights) {
        if (light->Type() == LightType::Directional) {
            lightDirection = light->GetTransform().Forward().Normalized();
            lightColor = light->GetColor() * light->Intensity();
            return;
        }
    }
}

void DrawList::ReadShadowView(const Camera& camera, float aspect) {
    shadowsOn = QualitySettings::ShadowsEnabled();
    if (!shadowsOn) {
        return;
    }
    // Focus where the view meets the ground; a camera looking up or along it focuses ahead.
    float distance = 10.0f;
    // The ground is the plane y = 0. A camera at height 10 with a forward y of -0.5 meets it 20
    // units along its view. The -0.05 limit keeps the division away from zero, and the cap of 90
    // holds back shallow views.
    if (cameraForward.y < -0.05f) {
        distance = std::min(-cameraPosition.y / cameraForward.y, kMaxShadowRadius * 2.0f);
    }
    // A camera below the ground gives a negative distance; this keeps the focus in front of it.
    distance = std::max(distance, 1.0f);
    const Vector3 focus = cameraPosition + cameraForward * distance;
    // Half the height of the view at the focus: fixed for an orthographic camera, growing with
    // distance for a perspective one.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : distance * std::tan(camera.fieldOfView * 0.5f * Mathf::kDeg2Rad);
    // Widened by the aspect and then by half again, to cover ground beyond the focus. At distance
    // 20, a 60 degree view has a half height of about 11.5; an aspect of 1.78 makes the radius
    // about 30.8, inside the 8 to 45 range.
    const float radius = std::clamp(halfHeight * std::max(aspect, 1.0f) * 1.5f, kMinShadowRadius, kMaxShadowRadius);
    // A light pointing almost straight up or down is nearly parallel to the up axis, which would
    // leave the look rotation undefined, so the forward axis stands in.
    const Vector3 up = std::fabs(lightDirection.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    const Quaternion rotation = Quaternion::LookRotation(lightDirection, up);
    const Vector3 eye = focus - lightDirection * kShadowEyeDistance;
    shadowViewProjection = Matrix4::Orthographic(radius, 1.0f, 0.5f, kShadowEyeDistance * 2.0f) * Matrix4::View(eye, rotation);
}

bool DrawList::Visible(const Component& component) const {
    const int layer = component.GetGameObject().Layer();
    // A layer outside 0..31 has no bit in the mask and counts as visible; testing it first also
    // avoids an undefined shift. A mask of 5 shows layers 0 and 2.
    const bool inMask = layer < 0 || layer > 31 || (static_cast<unsigned>(cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
    // The mask goes first because it is cheap and spares masked-out objects the walk up the tree.
    return inMask && !InUiTree(component.GetGameObject());
}

void DrawList::BuildModelView(const Transform& target, const ModelView& view, float aspect, ModelTable& models) {
    Clear();
    // Gathering has to come before framing, which measures the instances already in the buckets.
    CollectMeshesUnder(target, models);
    if (!FrameModels(target, view, aspect)) {
        Clear();
    }
}

void DrawList::CollectMeshesUnder(const Transform& node, ModelTable& models) {
    const GameObject& object = node.GetGameObject();
    // An inactive object hides its whole subtree, while a disabled renderer further down hides
    // only its own mesh. The camera's culling mask is not consulted on this path.
    if (!object.ActiveSelf()) {
        return;
    }
    if (const MeshRenderer* renderer = object.GetComponent<MeshRenderer>(); renderer != nullptr && renderer->Enabled()) {
        AddMesh(*renderer, models);
    }
    for (const Transform* child : node.Children()) {
        CollectMeshesUnder(*child, models);
    }
}

bool DrawList::Bounds(const Transform& space, Vector3& low, Vector3& high) const {
    // The box starts inside out, so the first point sets both corners. When there are no parts it
    // is left that way, and callers must check the result before using it.
    low = Vector3(1e30f, 1e30f, 1e30f);
    high = Vector3(-1e30f, -1e30f, -1e30f);
    bool any = false;
    for (int shape = 0; shape < kPrimitiveShapeCount; ++shape) {
        const Vector3 half = PrimitiveMeshes::HalfExtents(static_cast<PrimitiveType>(shape));
        for (const auto* bucket : {&opaque[static_cast<std::size_t>(shape)], &transparent[static_cast<std::size_t>(shape)]}) {
            for (const MeshInstance& instance : *bucket) {
                const Matrix4 placement{instance.model};
                // The three low bits of the counter pick the signs: corner 5 is binary 101, so it
                // takes +x, -y and +z. All eight are needed because a rotated part can reach
                // furthest with any of them.
                for (int corner = 0; corner < 8; ++corner) {
                    const Vector3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                        (corner & 4) ? half.z : -half.z);
                    // From the part's own space to the world, then into the space asked for.
                    const Vector3 point = space.InverseTransformPoint(placement.MultiplyPoint(local));
                    low = Vector3::Min(low, point);
                    high = Vector3::Max(high, point);
                    any = true;
                }
            }
        }
    }
    return any;
}

void DrawList::LightFromOverTheShoulder(const Quaternion& viewRotation) {
    // Over the viewer's left shoulder.
    lightDirection = (viewRotation * Vector3(0.35f, -0.6f, 0.75f)).Normalized();
    lightColor = Color(0.95f, 0.95f, 0.95f, 1.0f);
}

bool DrawList::FrameModels(const Transform& target, const ModelView& view, float aspect) {
    // The box around every part in the target's own space, so a model turning about its own axis
    // keeps its framing.
    Vector3 low;
    Vector3 high;
    if (!Bounds(target, low, high)) {
        return false;
    }
    const Vector3 scale = target.LossyScale();
    // The box was measured in the target's space, so its size must be scaled to the world. Taking
    // the largest axis may overestimate a stretched model but does not cut it off; the floor keeps
    // a zero scale usable.
    const float largestScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z), 1e-6f});
    const Vector3 centre = target.TransformPoint((low + high) * 0.5f);
    // Half the box's diagonal is a sphere that holds the model at any turn. The margin enlarges
    // it: a radius of 0.9 with a margin of 0.1 is framed as 1.0. Clamping the margin to 0.9 keeps
    // the divisor above zero.
    const float radius = std::max((high - low).Magnitude() * 0.5f * largestScale, 1e-3f) / (1.0f - std::clamp(view.margin, 0.0f, 0.9f));

    const float fieldOfView = std::clamp(view.fieldOfView, 1.0f, 170.0f);
    const float halfVertical = fieldOfView * 0.5f * Mathf::kDeg2Rad;
    // The angle does not grow in step with the aspect, but its tangent does.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * std::max(aspect, 1e-3f));
    // The sphere just touches the sides of the narrower angle. With radius 1 and a 30 degree view,
    // an aspect of 1 gives a distance of about 3.9; an aspect of 0.5 narrows the horizontal half
    // angle to about 7.6 degrees and moves the eye back to about 7.5.
    const float distance = radius / std::sin(std::min(halfVertical, halfHorizontal));
    const Quaternion rotation = Quaternion::Euler(view.viewAngles);
    const Vector3 forward = rotation * Vector3::Forward();
    const Vector3 eye = centre - forward * distance;
    // The depth range hugs the sphere with half a radius to spare on each side. The near plane is
    // held at 1% of the distance or more, because a perspective view needs it above zero.
    viewProjection = Matrix4::Perspective(fieldOfView, aspect, std::max(distance - radius * 1.5f, distance * 0.01f),
                                          distance + radius * 1.5f) *
                     Matrix4::View(eye, rotation);
    cameraPosition = eye;
    cameraForward = forward;
    cameraRight = rotation * Vector3::Right();
    cameraUp = rotation * Vector3::Up();
    orthographic = false;
    LightFromOverTheShoulder(rotation);
    return true;
}

void DrawList::BuildInPlace(const Transform& target, const UIRoot& root, float aspect, ModelTable& models) {
    Clear();
    CollectMeshesUnder(target, models);
    const Transform& space = root.GetTransform();
    Vector3 low;
    Vector3 high;
    if (!Bounds(space, low, high)) {
        Clear();
        return;
    }
    // The root's units seen flat along its +z, the depth range just around the models.
    const float padding = std::max(high.z - low.z, 1.0f) * 0.05f;
    const float nearPlane = 1.0f;
    // Shifts depths so the nearest point lands just behind the near plane. With z from -50 to 50,
    // padding is 5 and back is 56, so the models span depths 6 to 106 and the far plane lies at
    // 111.
    const float back = nearPlane + padding - low.z;
    const Vector3 scale = space.LossyScale();
    // The view matrix undoes the root's position and rotation but not its scale, so that is
    // divided out here. The floor avoids dividing by zero on a flattened axis.
    const Vector3 inverseScale(1.0f / std::max(std::fabs(scale.x), 1e-6f), 1.0f / std::max(std::fabs(scale.y), 1e-6f),
                               1.0f / std::max(std::fabs(scale.z), 1e-6f));
    // Scaling is applied before the shift, so the shift is in the root's units, the same ones the
    // box was measured in.
    const Matrix4 toRoot = Matrix4::TRS(Vector3(0.0f, 0.0f, back), Quaternion::Identity(), inverseScale) *
                           Matrix4::View(space.Position(), space.Rotation());
    // The projection is as tall as the root's active height, so one root unit covers the same
    // share of the screen here as in the UI.
    const float halfHeight = static_cast<float>(root.ActiveHeight()) * 0.5f;
    viewProjection = Matrix4::Orthographic(halfHeight, aspect, nearPlane, high.z + back + padding) * toRoot;
    const Quaternion rotation = space.Rotation();
    cameraPosition = space.TransformPoint(Vector3(0.0f, 0.0f, -back));
    cameraForward = rotation * Vector3::Forward();
    cameraRight = rotation * Vector3::Right();
    cameraUp = rotation * Vector3::Up();
    orthographic = true;
    LightFromOverTheShoulder(rotation);
}

void DrawList::AddMesh(const MeshRenderer& renderer, ModelTable& models) {
    const Transform& transform = renderer.GetTransform();
    const Matrix4 placement = Matrix4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
    const SurfaceLook look = ResolveLook(renderer);
    const float shadow = ShadowFlags(renderer);
    const auto add = [&](PrimitiveType shape, const Matrix4& where, const Color& color) {
        // Alpha just under 1 still counts as opaque, so rounding in colour arithmetic does not
        // move a solid part to the transparent bucket.
        const bool seeThrough = color.a < 0.999f;
        auto& bucket = seeThrough ? transparent[Index(shape)] : opaque[Index(shape)];
        // See-through parts neither cast nor take a shadow.
        bucket.push_back(MakeInstance(where, look, color, seeThrough ? 0.0f : shadow));
    };
    if (renderer.Shape() != PrimitiveType::Model) {
        add(renderer.Shape(), placement, look.color);
        return;
    }
    const Model& model = models.Find(renderer.ModelName());
    for (const ModelPart& part : model.parts) {
        // A part's own colour replaces the renderer's, tint included, though hit and effect still
        // apply to it. Shade scales only red, green and blue, so darkening a part does not make it
        // see-through.
        const Color base = part.color ? *part.color : look.color;
        const Color color(base.r * part.shade, base.g * part.shade, base.b * part.shade, base.a);
        // The part is placed within the model first, then the model in the world; swapping the
        // factors would break this.
        add(part.shape, placement * part.placement, color);
    }
    // The label's text is a view, not a copy, so the renderer's name must stay unchanged until the
    // labels are drawn. One unit up is measured in the object's space and the extra height along
    // the camera's up axis.
    if (model.missing) {
        labels.push_back(LabelDraw{renderer.ModelName(), transform.TransformPoint(Vector3(0, 1.0f, 0)) + cameraUp * kLabelHeight});
    }
}

void DrawList::AddParticles(const ParticleSystem& system) {
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float half = particle.size * 0.5f;
        // All quads share the camera's axes, so they lie parallel to the screen instead of each
        // turning towards the eye.
        const Vector3 right = cameraRight * half;
        const Vector3 up = cameraUp * half;
        Color color = particle.color;
        // Fade over the last third of a life so particles do not pop out.
        const float remaining = particle.lifetime > 0.0f ? (particle.lifetime - particle.age) / particle.lifetime : 1.0f;
        // With a lifetime of 3 and an age of 2.5, a sixth remains and alpha is halved. A lifetime
        // of zero or less counts as a full life left, which avoids the division and shows no fade.
        color.a *= std::clamp(remaining * 3.0f, 0.0f, 1.0f);
        const Vector3& centre = particle.position;
        PushQuad(particles, {{centre - right - up, 0, 0, color},
                             {centre + right - up, 1, 0, color},
                             {centre + right + up, 1, 1, color},
                             {centre - right + up, 0, 1, color}});
    }
}

void DrawList::AddRibbonSegment(const Vector3& from, const Vector3& to, float fromWidth, float toWidth,
                                const Color& fromColor, const Color& toColor) {
    const Vector3 along = to - from;
    const Vector3 middle = (from + to) * 0.5f;
    // An orthographic camera sees everything along one direction; a perspective one needs the
    // direction from this segment, taken at its middle.
    const Vector3 toCamera = orthographic ? -cameraForward : cameraPosition - middle;
    // The cross product is at right angles to both the segment and the view, so the strip shows
    // its full width.
    Vector3 side = Vector3::Cross(along, toCamera).Normalized();
    if (side == Vector3::Zero()) {
        side = cameraRight;                     // seen end-on
    }
    const Vector3 fromSide = side * (fromWidth * 0.5f);
    const Vector3 toSide = side * (toWidth * 0.5f);
    PushQuad(ribbons, {{from - fromSide, 0, 0, fromColor},
                       {to - toSide, 1, 0, toColor},
                       {to + toSide, 1, 1, toColor},
                       {from + fromSide, 0, 1, fromColor}});
}

void DrawList::AddLine(const LineRenderer& line) {
    const std::vector<Vector3>& positions = line.Positions();
    // Besides having nothing to draw, a single point would make the divisor below zero.
    if (positions.size() < 2) {
        return;
    }
    const Color tint = RibbonTint(line);
    const Transform& transform = line.GetTransform();
    const auto world = [&](std::size_t index) {
        return line.UseWorldSpace() ? positions[index] : transform.TransformPoint(positions[index]);
    };
    const float last = static_cast<float>(positions.size() - 1);
    // Width and colour run by point index, not by length. Three points with widths 0.4 to 0.2 give
    // 0.4, 0.3 and 0.2, and neighbouring segments share the values at their joint.
    for (std::size_t index = 0; index + 1 < positions.size(); ++index) {
        const float t0 = static_cast<float>(index) / last;
        const float t1 = static_cast<float>(index + 1) / last;
        AddRibbonSegment(world(index), world(index + 1),
                         line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t0,
                         line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t1,
                         Color::Lerp(line.StartColor(), line.EndColor(), t0) * tint,
                         Color::Lerp(line.StartColor(), line.EndColor(), t1) * tint);
    }
}

void DrawList::AddTrail(const TrailRenderer& trail) {
    const std::vector<TrailRenderer::Point>& points = trail.Points();
    // A trail time of zero or less draws nothing, which also protects the division in the fade.
    if (points.empty() || trail.Time() <= 0.0f) {
        return;
    }
    const Color tint = RibbonTint(trail);
    const double now = Time::TimeAsDouble();
    const auto faded = [&](double birth) {
        Color color = tint;
        // Times are subtracted as doubles and narrowed afterwards, so the fade stays smooth late
        // in a long session. A point born 0.5 seconds ago on a 2 second trail keeps 75% of its
        // alpha.
        color.a *= std::clamp(1.0f - static_cast<float>(now - birth) / trail.Time(), 0.0f, 1.0f);
        return color;
    };
    // The trail runs from its oldest point to where the object is now.
    for (std::size_t index = 0; index < points.size(); ++index) {
        // The last stored point is joined to the object itself, treated as born now and so at full
        // tint. Even one stored point can therefore draw a segment.
        const bool head = index + 1 == points.size();
        const Vector3 to = head ? trail.GetTransform().Position() : points[index + 1].position;
        const double toBirth = head ? now : points[index + 1].birthTime;
        // An object that has not moved would give a segment without a direction, so it is skipped.
        if (Vector3::Approximately(points[index].position, to)) {
            continue;
        }
        AddRibbonSegment(points[index].position, to, kTrailWidth, kTrailWidth, faded(points[index].birthTime), faded(toBirth));
    }
}

}  // namespace platform
