/*
 * Checks how the main camera is found and how world points map to the screen and back. Each test
 * gets a fresh engine with one tagged camera looking down on a 1280 by 720 screen, which puts the
 * view centre at (640, 360).
 */
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct CameraTest : ::testing::Test {
    Engine engine;
    Camera* camera = nullptr;
    void SetUp() override {
        Screen::SetSize(1280, 720);
        GameObject& object = engine.ActiveScene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        camera = &object.AddComponent<Camera>();
        // Top-down: looking straight down from 20 units up.
        object.GetTransform().SetPosition(Vector3(0, 20, 0));
        object.GetTransform().SetEulerAngles(Vector3(90, 0, 0));
    }
};

TEST_F(CameraTest, MainIsTheTaggedCamera) {
    EXPECT_EQ(Camera::Main(), camera);
    camera->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, PointBelowTheCameraIsTheScreenCentreAndRaysRoundTrip) {
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(0, 0, 0));
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    // z carries the distance from the camera, here its height of 20.
    EXPECT_NEAR(centre.z, 20.0f, 1e-4f);

    const Vector3 ahead = camera->WorldToScreenPoint(Vector3(0, 0, 5));
    EXPECT_GT(ahead.y, 360.0f) << "world +z is up on a north-up top-down view";
    const Vector3 right = camera->WorldToScreenPoint(Vector3(5, 0, 0));
    EXPECT_GT(right.x, 640.0f);

    const Ray ray = camera->ScreenPointToRay(Vector3(ahead.x, ahead.y, 0));
    // Solves origin.y + distance * direction.y = 0 for the ground plane; the ray points down, so
    // direction.y is negative and the distance positive.
    const float distance = -ray.origin.y / ray.direction.y;
    const Vector3 ground = ray.GetPoint(distance);
    EXPECT_NEAR(ground.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ground.z, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
