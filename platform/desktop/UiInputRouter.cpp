#include "platform/desktop/UiInputRouter.h"

#include "platform/core/Engine.h"
#include "platform/desktop/SdkOverlay.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UICamera.h"

namespace platform {
namespace {

const Vector2 kNowhere(-1.0e6f, -1.0e6f);

}  // namespace

void UiInputRouter::PollInput() {
    InputSystem* input = InputSystem::Current();
    if (input == nullptr) {
        return;
    }
    for (const Touch& touch : input->Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                UICamera::PointerDown(touch.position, touch.fingerId);
                if (UICamera::PressedObject(touch.fingerId) != nullptr) {
                    input->Sticks().CapturePointer();
                }
                break;
            case TouchPhase::Moved: UICamera::PointerMove(touch.position, touch.fingerId); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: UICamera::PointerUp(touch.position, touch.fingerId); break;
        }
    }
    const InputState& state = input->State();
    if (input->Touches().empty() && state.mouseInWindow && (!hoverKnown || state.mousePosition != hoverPosition)) {
        UICamera::PointerMove(state.mousePosition, 0);
        hoverPosition = state.mousePosition;
        hoverKnown = true;
    } else if (!state.mouseInWindow && hoverKnown) {
        // Gone from the window: nothing is under the mouse any more.
        UICamera::PointerMove(kNowhere, 0);
        hoverKnown = false;
    }
    if (state.mouseInWindow && state.mouseScroll.y != 0.0f) {
        UICamera::Scroll(state.mousePosition, state.mouseScroll.y);
    }
    // The SDKs' own screens take the back key while they show; the game does not hear it.
    if (SdkOverlay* overlay = Engine::Current().GetSystem<SdkOverlay>(); overlay != nullptr && overlay->Showing()) {
        if (Input::GetBackKeyUp()) {
            overlay->Back();
        }
        return;
    }
    // Down before up: a tap shorter than a frame is both.
    if (Input::GetBackKeyDown()) {
        BackKey::Press();
    }
    if (Input::GetBackKeyUp()) {
        BackKey::Release();
    }
}

}  // namespace platform
