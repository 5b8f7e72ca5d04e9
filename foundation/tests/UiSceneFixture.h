/*
 * Builds a small UI scene for popup tests: a root, a camera, a screen that owns a popup stack, and
 * a message box with all its references filled in. The back key reaches the screen's listener,
 * which passes it to whatever is on top of the stack. The screen puts itself at the bottom, so
 * once the popups are gone the key ends in its own Close, where it is counted. SetUp resets the
 * static UI state before creating objects and runs one frame at the end, so a test starts with the
 * box hidden.
 */
#pragma once

#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/PopupStack.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "foundation/ui/UIFadeInOut.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/core/Screen.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// A screen that owns a popup stack with itself at the bottom, as the lobby and the HUD do; its
// own Close toggles a panel (the quit or pause panel).
class ScreenWithStack : public LobbyMono {
public:
    PopupStack          popupMono;
    int                 bottomCloses = 0;

    PopupStack*         OwnedPopupStack() override { return &popupMono; }
    // Counts and does not pop, so the screen stays on the stack and later back presses still reach
    // it.
    void                Close(PopupStack&) override { ++bottomCloses; }

protected:
    void                Awake() override {
                            popupMono.Push(*this);
                            // Only the top entry is told to close, so one press closes one layer:
                            // with a popup open, bottomCloses stays as it is, and the next press
                            // after the popup has left the stack raises it by one.
                            listener = platform::BackKey::AddListener([this] {
                                if (LobbyMono* top = popupMono.Peek()) {
                                    top->Close(popupMono);
                                }
                            });
                        }
    // The listener captures this, so it must not stay registered once the screen is destroyed.
    void                OnDestroy() override { platform::BackKey::RemoveListener(listener); }

private:
    platform::BackKey::ListenerId listener = 0;
};

// A scene with a UI root, its camera, a screen with a popup stack and a wired message box.
struct UiSceneFixture : ::testing::Test {
    platform::Engine engine{platform::EngineSettings{.frameRate = 50.0f}};
    platform::GameObject* root = nullptr;
    platform::UICamera* camera = nullptr;
    ScreenWithStack* screen = nullptr;
    LobbyPopup* box = nullptr;

    void SetUp() override {
        platform::Screen::SetSize(1280, 720);
        // Static state survives from one test to the next, so it is reset here. This has to come
        // before the screen is created, since its Awake adds a back key listener that a later
        // reset could drop.
        platform::UICamera::ResetPointers();
        platform::BackKey::Reset();
        UIFadeInOut::isTouchLock = false;
        RegisterFoundationUiComponents();
        root = &engine.ActiveScene().CreateObject("UI Root");
        root->AddComponent<platform::UIRoot>();
        camera = &engine.ActiveScene().CreateObject("Camera", &root->GetTransform()).AddComponent<platform::UICamera>();
        // Created before BuildBox, which stores this pointer in the box as lobbyMain.
        screen = &engine.ActiveScene().CreateObject("Lobby", &root->GetTransform()).AddComponent<ScreenWithStack>();
        BuildBox();
        engine.RunFrame();   // the box's first frame hides it
    }

    platform::GameObject& Child(const std::string& name, platform::GameObject& parent) {
        return engine.ActiveScene().CreateObject(name, &parent.GetTransform());
    }

    // Buttons share one height and differ only in x. At 100 wide, the pair at -100 and 100 leaves
    // a gap of 100, so a pointer press can hit one without touching the other.
    platform::Button& MakeButton(const std::string& name, platform::GameObject& parent, float x) {
        platform::GameObject& object = Child(name, parent);
        object.GetTransform().SetLocalPosition(platform::Vector3(x, -200, 0));
        object.AddComponent<platform::Widget>().SetDimensions(100, 60);
        object.AddComponent<platform::BoxCollider2D>();
        return object.AddComponent<platform::Button>();
    }

    // The LobbyPopup component sits on the holder and not on the frame it controls, so hiding the
    // frame leaves the component's own object active.
    void BuildBox() {
        platform::GameObject& holder = Child("Popup", *root);
        box = &holder.AddComponent<LobbyPopup>();
        platform::GameObject& frame = Child("Frame", holder);
        platform::GameObject& choose = Child("Choose", frame);
        platform::GameObject& accept = Child("Accept", frame);
        box->lobbyMain = platform::Ref<LobbyMono>(screen);
        box->goPopup = platform::Ref<platform::GameObject>(frame);
        box->goChoose = platform::Ref<platform::GameObject>(choose);
        box->goAccept = platform::Ref<platform::GameObject>(accept);
        box->btChooseAccept = platform::Ref<platform::Button>(MakeButton("Ok", choose, -100));
        box->btChooseCancel = platform::Ref<platform::Button>(MakeButton("Cancel", choose, 100));
        // Shares the name "Ok" with the button under Choose, so tell them apart by parent or
        // through the box's fields, not by name.
        box->btAccept = platform::Ref<platform::Button>(MakeButton("Ok", accept, 0));
        box->lbContent = platform::Ref<platform::Label>(Child("Content", frame).AddComponent<platform::Label>());
        platform::GameObject& iconLine = Child("ContentIcon", frame);
        box->lbContentIcon = platform::Ref<platform::Label>(iconLine.AddComponent<platform::Label>());
        // The icon hangs below its text line, so it disappears together with that line.
        box->contentIcon = platform::Ref<platform::Sprite>(Child("Icon", iconLine).AddComponent<platform::Sprite>());
    }

    // Looks at the whole parent chain: a button whose own object is active still counts as not
    // shown while the frame above it is hidden.
    bool Shown(const platform::Ref<platform::GameObject>& object) const { return object->ActiveInHierarchy(); }
    // Takes references to components and asks the object they sit on; for a reference to a
    // GameObject the plain overload is the better match.
    template <typename T>
    bool Shown(const platform::Ref<T>& component) const { return component->GetGameObject().ActiveInHierarchy(); }
};

}  // namespace game::testing
