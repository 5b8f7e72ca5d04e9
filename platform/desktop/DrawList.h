#pragma once

#include "platform/desktop/Matrix4.h"
#include "platform/desktop/PrimitiveMeshes.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <array>
#include <string_view>
#include <vector>

namespace platform {

class Camera;
class Component;
class Light;
class LineRenderer;
class MeshRenderer;
class ModelTable;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class Transform;
class UIRoot;

// One primitive to draw lit: its placement, colour and the per-instance looks.
struct MeshInstance {
    std::array<float, 16> model{};
    Color               color;
    float               hit = 0.0f;             // 1: flashed fully white
    float               effect = 0.0f;          // 1: fully greyed out (the locked look)
    float               unlit = 0.0f;           // 1: colour as is, no shading
    float               shadow = 0.0f;          // flags: kReceivesShadows + kCastsShadows
    float               pattern = 0.0f;         // 0..1: how strongly the world-space ground pattern shows
    float               patternTile = 1.0f;     // its tile size, metres
};

inline constexpr float kReceivesShadows = 1.0f;
inline constexpr float kCastsShadows = 2.0f;

// A corner of an unlit camera-facing quad or ribbon; three make a triangle.
struct BillboardVertex {
    Vector3             position;
    float               u = 0.0f;
    float               v = 0.0f;
    Color               color;
};

// A text shown over a point (the name on a stand-in cube).
struct LabelDraw {
    std::string_view    text;
    Vector3             position;
};

// How a UI model mount looks at its models.
struct ModelView {
    Vector3             viewAngles{15.0f, 180.0f, 0.0f};   // Euler degrees in world space
    float               fieldOfView = 30.0f;                // vertical, degrees
    float               margin = 0.1f;                      // share of the view kept clear
};

// What one frame draws from one camera, gathered from the RenderWorld without touching GL:
// meshes bucketed by primitive for instanced draws, particles and ribbons as triangles.
// The buffers are kept between frames so a steady frame allocates nothing.
class DrawList {
public:
    static constexpr float kTrailWidth = 0.2f;
    static constexpr float kLabelHeight = 0.6f;

    // Render components inside a UI tree are left to the UI's model mounts.
    void                Build(const Camera& camera, float aspect, ModelTable& models);
    // Only the meshes at and under one object, framed to fill a view of the aspect seen from the
    // view's direction and lit from over the viewer's shoulder. Empty when there are none.
    void                BuildModelView(const Transform& target, const ModelView& view, float aspect, ModelTable& models);
    // Only the meshes at and under one object of a UI tree, where the tree puts them on the
    // screen: the UI's own flat projection, nearer the smaller their z in the root's space, lit
    // from over the viewer's shoulder. Empty when there are none.
    void                BuildInPlace(const Transform& target, const UIRoot& root, float aspect, ModelTable& models);

    const std::vector<MeshInstance>& Opaque(PrimitiveType shape) const { return opaque[Index(shape)]; }
    const std::vector<MeshInstance>& Transparent(PrimitiveType shape) const { return transparent[Index(shape)]; }
    const std::vector<BillboardVertex>& Particles() const { return particles; }
    const std::vector<BillboardVertex>& Ribbons() const { return ribbons; }
    const std::vector<LabelDraw>& Labels() const { return labels; }
    int                 MeshInstanceCount() const;

    const Matrix4&      ViewProjection() const { return viewProjection; }
    const Vector3&      CameraRight() const { return cameraRight; }
    const Vector3&      CameraUp() const { return cameraUp; }
    const Color&        ClearColor() const { return clearColor; }
    // The direction light travels, unit length.
    const Vector3&      LightDirection() const { return lightDirection; }
    const Color&        LightColor() const { return lightColor; }
    // Shadows are drawn when the quality preset casts them, from the light's box around what
    // the camera looks at; the UI's model views never have them.
    bool                ShadowsOn() const { return shadowsOn; }
    const Matrix4&      ShadowViewProjection() const { return shadowViewProjection; }

private:
    static std::size_t  Index(PrimitiveType shape) { return static_cast<std::size_t>(shape); }

    void                Clear();
    void                ReadCamera(const Camera& camera, float aspect);
    void                ReadLight();
    // The light's orthographic view over the ground the camera looks at.
    void                ReadShadowView(const Camera& camera, float aspect);
    void                CollectMeshesUnder(const Transform& node, ModelTable& models);
    // Frames the meshes gathered; false when there are none.
    bool                FrameModels(const Transform& target, const ModelView& view, float aspect);
    // The low and high corners of the box around every part, in a transform's space; false
    // when there are no parts.
    bool                Bounds(const Transform& space, Vector3& low, Vector3& high) const;
    void                LightFromOverTheShoulder(const Quaternion& viewRotation);
    bool                Visible(const Component& component) const;
    void                AddMesh(const MeshRenderer& renderer, ModelTable& models);
    void                AddParticles(const ParticleSystem& system);
    void                AddLine(const LineRenderer& line);
    void                AddTrail(const TrailRenderer& trail);
    // A segment as a flat strip facing the camera.
    void                AddRibbonSegment(const Vector3& from, const Vector3& to, float fromWidth, float toWidth,
                                         const Color& fromColor, const Color& toColor);

    std::array<std::vector<MeshInstance>, kPrimitiveShapeCount> opaque;
    std::array<std::vector<MeshInstance>, kPrimitiveShapeCount> transparent;
    std::vector<BillboardVertex> particles;
    std::vector<BillboardVertex> ribbons;
    std::vector<LabelDraw> labels;

    Matrix4             viewProjection = Matrix4::Identity();
    Vector3             cameraPosition;
    Vector3             cameraForward = Vector3::Forward();
    Vector3             cameraRight = Vector3::Right();
    Vector3             cameraUp = Vector3::Up();
    bool                orthographic = false;
    int                 cullingMask = -1;
    Color               clearColor;
    Vector3             lightDirection;
    Color               lightColor;
    bool                shadowsOn = false;
    Matrix4             shadowViewProjection = Matrix4::Identity();

    // Reused collection buffers.
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<LineRenderer*> lines;
    std::vector<TrailRenderer*> trails;
    std::vector<Light*> lights;
};

}  // namespace platform
