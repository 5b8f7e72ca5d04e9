#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace platform {

class BoxCollider2D;
class UIRoot;

// The UI's input camera. Pointer events (screen pixels, origin bottom-left) go to the topmost
// touchable object under the pointer among the colliders the enabled cameras serve: highest
// camera depth, then panel depth, then widget depth. The pressed object then gets the drag and
// the release, and a click when the release is over it again without a drag. A disabled camera
// serves nothing: switching every camera off is the touch lock.
class UICamera final : public Component {
public:
    static constexpr int kMaxPointers = 10;

    int                 eventReceiverMask = -1;    // layers whose colliders this camera serves
    int                 touchDragThreshold = 40;   // pixels a press moves before it is a drag
    int                 cameraDepth = 0;

    // Pointer input from the front end or a test.
    static void         PointerDown(const Vector2& screen, int pointerId = 0);
    static void         PointerMove(const Vector2& screen, int pointerId = 0);
    static void         PointerUp(const Vector2& screen, int pointerId = 0);
    // The mouse wheel turned (steps, + away from the user) with the pointer at that point.
    static void         Scroll(const Vector2& screen, float delta);
    // Forgets every press without telling anyone (a new test, a lost window focus).
    static void         ResetPointers();

    // The object a press at this point would hit, or none.
    static GameObject*  Raycast(const Vector2& screen);
    static GameObject*  PressedObject(int pointerId = 0);
    static bool         IsDragging(int pointerId = 0);
    // The position of the pointer whose event is being delivered (or was last).
    static Vector2      CurrentPointerPosition();

    // The first UI camera of the loaded scenes, enabled or not (the spinner's parent).
    static UICamera*    Main();
    // Every UI camera on an active object of the loaded scenes.
    static std::vector<UICamera*> All();
    // Asked as each camera wakes; true keeps it off, so a touch lock taken before a scene load
    // also holds for the cameras the new scene brings.
    static void         SetLockedOnWake(bool (*isLocked)());

    // Screen pixel to a world point of the UI tree this camera looks at, and back. A scene point
    // reaches the UI through the scene camera's screen point: ScreenToWorld(WorldToScreenPoint(p)).
    Vector3             ScreenToWorld(const Vector2& screen) const;
    Vector2             WorldToScreen(const Vector3& world) const;
    // The same through viewport points ((0, 0) bottom-left to (1, 1) top-right).
    Vector3             ViewportToWorld(const Vector3& viewport) const;
    Vector3             WorldToViewport(const Vector3& world) const;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    static void         UpdateHover(const Vector2& screen);
    UIRoot*             Root() const;
    bool                Serves(const GameObject& object) const;
};

}  // namespace platform
