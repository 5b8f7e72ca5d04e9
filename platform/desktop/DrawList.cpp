#include "platform/desktop/DrawList.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/ModelTable.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kTintColor = "_TintColor";
constexpr std::string_view kHit = "_Hit";
constexpr std::string_view kEffectAmount = "_EffectAmount";

// A renderer's look: its property block over its material.
struct SurfaceLook {
    Color               color = Color::White();
    float               hit = 0.0f;
    float               effect = 0.0f;
    bool                unlit = false;
};

SurfaceLook ResolveLook(const Renderer& renderer) {
    SurfaceLook look;
    const Material* material = renderer.SharedMaterial().get();
    const MaterialPropertyBlock& block = renderer.PropertyBlock();
    const auto color = [&](std::string_view name, std::optional<Color> fallback) -> std::optional<Color> {
        if (block.HasProperty(name)) {
            return block.GetColor(name);
        }
        if (material != nullptr && material->HasProperty(name)) {
            return material->GetColor(name);
        }
        return fallback;
    };
    const auto number = [&](std::string_view name) {
        if (block.HasProperty(name)) {
            return block.GetFloat(name);
        }
        return material != nullptr && material->HasProperty(name) ? material->GetFloat(name) : 0.0f;
    };
    look.color = *color(Material::kColor, Color::White());
    if (const std::optional<Color> tint = color(kTintColor, std::nullopt)) {
        look.color = look.color * *tint;
    }
    look.hit = std::clamp(number(kHit), 0.0f, 1.0f);
    look.effect = std::clamp(number(kEffectAmount), 0.0f, 1.0f);
    if (material != nullptr) {
        const std::string& shader = material->ShaderName();
        look.unlit = shader.find("Unlit") != std::string::npos || shader.find("Particle") != std::string::npos;
    }
    return look;
}

// The colour a line or trail is drawn in: its tint or main colour, white without a material.
Color RibbonTint(const Renderer& renderer) {
    const Material* material = renderer.SharedMaterial().get();
    const MaterialPropertyBlock& block = renderer.PropertyBlock();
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

MeshInstance MakeInstance(const Matrix4& placement, const SurfaceLook& look, const Color& color) {
    MeshInstance instance;
    instance.model = placement.m;
    instance.color = color;
    instance.hit = look.hit;
    instance.effect = look.effect;
    instance.unlit = look.unlit ? 1.0f : 0.0f;
    return instance;
}

void PushQuad(std::vector<BillboardVertex>& out, const BillboardVertex (&corners)[4]) {
    // Corners in order around the quad; two triangles.
    for (const int index : {0, 1, 2, 0, 2, 3}) {
        out.push_back(corners[index]);
    }
}

}  // namespace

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
}

int DrawList::MeshInstanceCount() const {
    std::size_t count = 0;
    for (std::size_t index = 0; index < opaque.size(); ++index) {
        count += opaque[index].size() + transparent[index].size();
    }
    return static_cast<int>(count);
}

void DrawList::Build(const Camera& camera, float aspect, ModelTable& models) {
    Clear();
    ReadCamera(camera, aspect);
    ReadLight();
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
    for (const Light* light : lights) {
        if (light->Type() == LightType::Directional) {
            lightDirection = light->GetTransform().Forward().Normalized();
            lightColor = light->GetColor() * light->Intensity();
            return;
        }
    }
}

bool DrawList::Visible(const Component& component) const {
    const int layer = component.GetGameObject().Layer();
    return layer < 0 || layer > 31 || (static_cast<unsigned>(cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

void DrawList::AddMesh(const MeshRenderer& renderer, ModelTable& models) {
    const Transform& transform = renderer.GetTransform();
    const Matrix4 placement = Matrix4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
    const SurfaceLook look = ResolveLook(renderer);
    const auto add = [&](PrimitiveType shape, const Matrix4& where, const Color& color) {
        auto& bucket = color.a < 0.999f ? transparent[Index(shape)] : opaque[Index(shape)];
        bucket.push_back(MakeInstance(where, look, color));
    };
    if (renderer.Shape() != PrimitiveType::Model) {
        add(renderer.Shape(), placement, look.color);
        return;
    }
    const Model& model = models.Find(renderer.ModelName());
    for (const ModelPart& part : model.parts) {
        const Color base = part.color ? *part.color : look.color;
        const Color color(base.r * part.shade, base.g * part.shade, base.b * part.shade, base.a);
        add(part.shape, placement * part.placement, color);
    }
    if (model.missing) {
        labels.push_back(LabelDraw{renderer.ModelName(), transform.TransformPoint(Vector3(0, 1.0f, 0)) + cameraUp * kLabelHeight});
    }
}

void DrawList::AddParticles(const ParticleSystem& system) {
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float half = particle.size * 0.5f;
        const Vector3 right = cameraRight * half;
        const Vector3 up = cameraUp * half;
        Color color = particle.color;
        // Fade over the last third of a life so particles do not pop out.
        const float remaining = particle.lifetime > 0.0f ? (particle.lifetime - particle.age) / particle.lifetime : 1.0f;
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
    const Vector3 toCamera = orthographic ? -cameraForward : cameraPosition - middle;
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
    if (positions.size() < 2) {
        return;
    }
    const Color tint = RibbonTint(line);
    const Transform& transform = line.GetTransform();
    const auto world = [&](std::size_t index) {
        return line.UseWorldSpace() ? positions[index] : transform.TransformPoint(positions[index]);
    };
    const float last = static_cast<float>(positions.size() - 1);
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
    if (points.empty() || trail.Time() <= 0.0f) {
        return;
    }
    const Color tint = RibbonTint(trail);
    const double now = Time::TimeAsDouble();
    const auto faded = [&](double birth) {
        Color color = tint;
        color.a *= std::clamp(1.0f - static_cast<float>(now - birth) / trail.Time(), 0.0f, 1.0f);
        return color;
    };
    // The trail runs from its oldest point to where the object is now.
    for (std::size_t index = 0; index < points.size(); ++index) {
        const bool head = index + 1 == points.size();
        const Vector3 to = head ? trail.GetTransform().Position() : points[index + 1].position;
        const double toBirth = head ? now : points[index + 1].birthTime;
        if (Vector3::Approximately(points[index].position, to)) {
            continue;
        }
        AddRibbonSegment(points[index].position, to, kTrailWidth, kTrailWidth, faded(points[index].birthTime), faded(toBirth));
    }
}

}  // namespace platform
