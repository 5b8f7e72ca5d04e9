#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/core/Screen.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::testing {

// A 1280 x 720 screen with one UI root (fit height, 720 units high: one unit per pixel) and its
// camera, the way every UI scene starts.
struct UiFixture : ::testing::Test {
    Engine engine{EngineSettings{.frameRate = 50.0f}};
    GameObject* root = nullptr;
    UICamera* camera = nullptr;

    void SetUp() override {
        Screen::SetSize(1280, 720);
        UICamera::ResetPointers();
        BackKey::Reset();
        root = &engine.ActiveScene().CreateObject("UI Root");
        root->AddComponent<UIRoot>();
        GameObject& cameraObject = engine.ActiveScene().CreateObject("Camera", &root->GetTransform());
        camera = &cameraObject.AddComponent<UICamera>();
    }

    // A touchable widget centred at (x, y) in UI units (the screen's centre is 0, 0).
    GameObject& MakeWidget(const std::string& name, float x, float y, int width, int height, int depth,
                           Transform* parent = nullptr) {
        GameObject& object = engine.ActiveScene().CreateObject(name, parent != nullptr ? parent : &root->GetTransform());
        object.GetTransform().SetLocalPosition(Vector3(x, y, 0.0f));
        Widget& widget = object.AddComponent<Widget>();
        widget.SetDimensions(width, height);
        widget.depth = depth;
        object.AddComponent<BoxCollider2D>();
        return object;
    }

    Button& MakeButton(const std::string& name, float x, float y, int depth, int& clicks, Transform* parent = nullptr) {
        Button& button = MakeWidget(name, x, y, 100, 100, depth, parent).AddComponent<Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }

    // UI units to screen pixels for this fixture's 1:1 root.
    static Vector2 At(float x, float y) { return Vector2(640.0f + x, 360.0f + y); }

    static void Tap(const Vector2& screen) {
        UICamera::PointerDown(screen);
        UICamera::PointerUp(screen);
    }
};

}  // namespace platform::testing
