/*
 * Passes one frame's touches, mouse, typing, scroll and back key from the InputSystem to the UI.
 * PollInput routes touches first, then hover, then typing through FeedText, then the wheel and the
 * back key, so a press can change the selected field before that frame's text arrives. FeedText
 * also tells the input system whether text input should run and where on the screen the field
 * lies. The hover members carry the last mouse position sent from one frame to the next.
 */
#include "platform/desktop/UiInputRouter.h"

#include "platform/core/Engine.h"
#include "platform/desktop/SdkOverlay.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// Far outside the screen, so a move to this point leaves the mouse over no widget.
const Vector2 kNowhere(-1.0e6f, -1.0e6f);

// The field's rectangle on the screen, for the input method's candidate window.
std::optional<TextInputArea> ScreenAreaOf(const UIInput& field) {
    const Widget* widget = field.GetComponent<Widget>();
    if (widget == nullptr) {
        widget = field.label.Get();
    }
    const UIRoot* root = UIRoot::ForObject(field.GetGameObject());
    if (widget == nullptr || root == nullptr) {
        // An empty area still counts as a value, so text input stays on for a field that cannot be
        // placed; only nullopt turns it off.
        return TextInputArea{};
    }
    // Starts inside out, so the first corner sets both ends. Corners spanning (10, 20) to (110,
    // 50) end as exactly that box, and a turned widget gets the upright box around it.
    TextInputArea area{Vector2(1.0e9f, 1.0e9f), Vector2(-1.0e9f, -1.0e9f)};
    for (const Vector3& corner : widget->WorldCorners()) {
        const Vector2 point = root->WorldToScreen(corner);
        area.min = Vector2(std::min(area.min.x, point.x), std::min(area.min.y, point.y));
        area.max = Vector2(std::max(area.max.x, point.x), std::max(area.max.y, point.y));
    }
    return area;
}

void Apply(UIInput& field, const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::Insert: field.Insert(edit.text); break;
        case TextEdit::Kind::Backspace: field.Backspace(); break;
        case TextEdit::Kind::Delete: field.Delete(); break;
        case TextEdit::Kind::Left: field.MoveCaret(-1); break;
        case TextEdit::Kind::Right: field.MoveCaret(1); break;
        case TextEdit::Kind::Home: field.MoveCaretToStart(); break;
        case TextEdit::Kind::End: field.MoveCaretToEnd(); break;
        case TextEdit::Kind::Submit: field.Submit(); break;
    }
}

}  // namespace

void UiInputRouter::FeedText(InputSystem& input, bool overlayShowing) {
    UIInput* field = overlayShowing ? nullptr : UIInput::Selection();
    // Sent every frame, so the area follows a moving field and text input ends in the frame the
    // selection goes.
    input.SetTextInput(field != nullptr ? ScreenAreaOf(*field) : std::nullopt);
    if (field == nullptr) {
        return;
    }
    const InputState& state = input.State();
    for (const TextEdit& edit : state.textEdits) {
        // A submit may close the field's popup: the rest of the frame's typing has nowhere to go.
        UIInput* still = UIInput::Selection();
        if (still == nullptr) {
            return;
        }
        Apply(*still, edit);
    }
    // Asked again because the last edit may have ended the selection too.
    if (UIInput* still = UIInput::Selection()) {
        still->SetComposition(state.composition, state.compositionCursor);
    }
}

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
    // Position is compared with the last one sent, so a resting mouse sends no moves. Touches do
    // not update hoverPosition: after a drag from (5, 5) to (50, 5), the first frame without
    // touches sends the new place.
    if (input->Touches().empty() && state.mouseInWindow && (!hoverKnown || state.mousePosition != hoverPosition)) {
        UICamera::PointerMove(state.mousePosition, 0);
        hoverPosition = state.mousePosition;
        hoverKnown = true;
    } else if (!state.mouseInWindow && hoverKnown) {
        // Gone from the window: nothing is under the mouse any more.
        UICamera::PointerMove(kNowhere, 0);
        // Makes the move to nowhere go out once, and makes the mouse's return count as a move even
        // at the old position.
        hoverKnown = false;
    }
    SdkOverlay* overlay = Engine::Current().GetSystem<SdkOverlay>();
    // Read once, so typing, scroll and back key follow the same answer for the whole frame.
    const bool overlayShowing = overlay != nullptr && overlay->Showing();
    FeedText(*input, overlayShowing);
    if (!overlayShowing && state.mouseInWindow && state.mouseScroll.y != 0.0f) {
        UICamera::Scroll(state.mousePosition, state.mouseScroll.y);
    }
    // The SDKs' own screens take the back key while they show; the game does not hear it.
    if (overlayShowing) {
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
