/*
 * Checks matrices and primitive meshes against independent answers, without a window. The matrix
 * tests compare projected and placed points with what Camera and Transform compute for the same
 * points, so that drawing and game code agree on where things are. The mesh tests walk the
 * vertices and triangles of the built-in shapes for their bounds, unit normals and winding.
 */
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/Matrix4.h"
#include "platform/desktop/PrimitiveMeshes.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(Matrix4Test, ViewProjectionPutsPointsWhereTheCameraDoes) {
    Engine engine;
    Screen::SetSize(1280, 720);
    GameObject& object = engine.ActiveScene().CreateObject("Main Camera");
    Camera& camera = object.AddComponent<Camera>();
    object.GetTransform().SetPosition(Vector3(2, 12, -8));
    object.GetTransform().LookAt(Vector3(0, 0, 1));
    const Vector3 points[] = {{0, 0, 0}, {3, 0.5f, 2}, {-4, 2, -1}, {1, -1, 6}};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Matrix4 viewProjection = Matrix4::ViewProjection(camera, camera.Aspect());
        for (const Vector3& point : points) {
            const Vector3 ndc = viewProjection.MultiplyPoint(point);
            const Vector3 expected = camera.WorldToViewportPoint(point);
            // Normalised device coordinates run from -1 to 1 and viewport ones from 0 to 1, so
            // halving and adding 0.5 converts: -1 becomes 0, 0 becomes 0.5.
            EXPECT_NEAR(ndc.x * 0.5f + 0.5f, expected.x, 1e-4f) << orthographic;
            EXPECT_NEAR(ndc.y * 0.5f + 0.5f, expected.y, 1e-4f) << orthographic;
            EXPECT_GT(ndc.z, -1.0f);
            EXPECT_LT(ndc.z, 1.0f);
        }
    }
}

TEST(Matrix4Test, DepthRunsFromMinusOneAtNearToOneAtFar) {
    // The view looks along +z here, so points in front have positive z. MultiplyPoint divides by
    // w, which equals that depth: at the near plane a clip z of -0.5 over 0.5 gives -1, at the far
    // plane 100 over 100 gives 1.
    const Matrix4 projection = Matrix4::Perspective(60.0f, 1.5f, 0.5f, 100.0f);
    EXPECT_NEAR(projection.MultiplyPoint(Vector3(0, 0, 0.5f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(projection.MultiplyPoint(Vector3(0, 0, 100.0f)).z, 1.0f, 1e-4f);
    EXPECT_NEAR(projection.ClipW(Vector3(0, 0, 7.0f)), 7.0f, 1e-5f) << "clip w is the depth in front";
}

TEST(Matrix4Test, TrsMatchesTheTransformsOwnPointMapping) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("Thing");
    Transform& transform = object.GetTransform();
    transform.SetPosition(Vector3(1, 2, 3));
    // Uneven angles and scales make a wrong order of scale, rotation and translation show up;
    // equal ones could hide it.
    transform.SetEulerAngles(Vector3(10, 70, -30));
    transform.SetLocalScale(Vector3(2, 0.5f, 3));
    const Matrix4 placement = Matrix4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
    const Vector3 local(0.3f, -0.7f, 0.2f);
    EXPECT_TRUE(Vector3::Approximately(placement.MultiplyPoint(local), transform.TransformPoint(local), 1e-4f));
}

struct ShapeCase {
    PrimitiveType       shape;
    Vector3             minimum;
    Vector3             maximum;
    bool                closed;                 // every face looks away from the centre
};

TEST(PrimitiveMeshesTest, ShapesHaveTheirSizesAndFaceOutwards) {
    const ShapeCase cases[] = {
        {PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        {PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        {PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, false},
    };
    for (const ShapeCase& c : cases) {
        const MeshData mesh = PrimitiveMeshes::Build(c.shape);
        SCOPED_TRACE(static_cast<int>(c.shape));
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        Vector3 low(1e9f, 1e9f, 1e9f);
        Vector3 high(-1e9f, -1e9f, -1e9f);
        for (const MeshVertex& vertex : mesh.vertices) {
            low = Vector3::Min(low, vertex.position);
            high = Vector3::Max(high, vertex.position);
            EXPECT_NEAR(vertex.normal.Magnitude(), 1.0f, 1e-4f);
        }
        EXPECT_TRUE(Vector3::Approximately(low, c.minimum, 1e-4f));
        EXPECT_TRUE(Vector3::Approximately(high, c.maximum, 1e-4f));
        int wrongWay = 0;
        for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
            ASSERT_LT(mesh.indices[index + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[index]];
            const MeshVertex& b = mesh.vertices[mesh.indices[index + 1]];
            const MeshVertex& c2 = mesh.vertices[mesh.indices[index + 2]];
            const Vector3 facing = Vector3::Cross(b.position - a.position, c2.position - a.position);
            if (facing.SqrMagnitude() < 1e-12f) {
                continue;                       // the poles' zero-area corners
            }
            // A closed shape is centred on the origin, so the middle of a triangle, taken as a
            // vector, points outwards. A flat one has no inside, and there the vertex normal says
            // which side is the front.
            const Vector3 outward = c.closed ? (a.position + b.position + c2.position) / 3.0f : a.normal;
            // In these left-handed axes the cross product of a counter-clockwise front face points
            // away from the viewer, so a negative dot is right. For a quad facing -z, edges (1, 0,
            // 0) and (1, 1, 0) give (0, 0, 1), and its dot with (0, 0, -1) is -1. A zero counts as
            // wrong too.
            wrongWay += Vector3::Dot(facing, outward) < 0.0f ? 0 : 1;
        }
        EXPECT_EQ(wrongWay, 0) << "front faces wind counter-clockwise seen from outside";
    }
}

TEST(PrimitiveMeshesTest, QuadFacesACameraLookingAlongZ) {
    const MeshData quad = PrimitiveMeshes::Build(PrimitiveType::Quad);
    for (const MeshVertex& vertex : quad.vertices) {
        EXPECT_EQ(vertex.normal, Vector3::Back());
    }
}

}  // namespace
}  // namespace platform
