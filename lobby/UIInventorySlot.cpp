/*
 * Turns pointer events on a slot into named messages to a target object, and keeps the slot's id,
 * picture and bullet label. OnPress and OnDrag fetch the pointer position for the pointer methods,
 * which tell a click from a lift and a drop. The active state of the dragged copy doubles as the
 * drag state: OnPointerDrag sets it and OnPointerUp reads it. isGiveupState remembers that a lift
 * happened during the press, even if the copy was put back.
 */
#include "lobby/UIInventorySlot.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"

#include <string>

namespace game {
namespace {

template <typename T>
void ShowObject(const platform::Ref<T>& component, bool shown) {
    if (T* target = component.Get()) {
        target->GetGameObject().SetActive(shown);
    }
}

// A missing component counts as hidden.
template <typename T>
bool ObjectShown(const platform::Ref<T>& component) {
    const T* target = component.Get();
    return target != nullptr && target->GetGameObject().ActiveSelf();
}

}  // namespace

void UIInventorySlot::Awake() {
    empty = true;
    id = 0;
}

// Changes only the id, the empty flag and the picture's visibility; the sprite name and the bullet
// label stay as they were.
void UIInventorySlot::SetSlot(std::int32_t newItemId) {
    empty = false;
    id = newItemId;
    ItemImageShow();
}

void UIInventorySlot::Empty() {
    // The flag marks a free slot, not the id: SetSlot takes 0 like any other number.
    empty = true;
    id = 0;
    ShowObject(itemImage, false);
    ShowObject(bulletState, false);
}

void UIInventorySlot::SetSlotBulletState(std::string_view text) {
    ShowObject(bulletState, true);
    if (platform::Label* label = bulletState.Get()) {
        label->SetText(std::string(text));
    }
}

void UIInventorySlot::ItemImageShow() {
    ShowObject(itemImage, true);
}

void UIInventorySlot::CopySlot(const UIInventorySlot& other) {
    id = other.id;
    // Visibility is copied even if the other slot lacks the component, which then hides this one.
    // The sprite name and text need the component on both sides.
    ShowObject(itemImage, ObjectShown(other.itemImage));
    ShowObject(bulletState, ObjectShown(other.bulletState));
    if (platform::Sprite* image = itemImage.Get(); image != nullptr && other.itemImage) {
        image->spriteName = other.itemImage->spriteName;
    }
    if (platform::Label* label = bulletState.Get(); label != nullptr && other.bulletState) {
        label->SetText(other.bulletState->Text());
    }
}

bool UIInventorySlot::CopyShown() const {
    const platform::GameObject* copy = draggingIcon.Get();
    return copy != nullptr && copy->ActiveSelf();
}

void UIInventorySlot::Report(std::string_view message, bool withSlot) {
    platform::GameObject* target = targetObject.Get();
    // An inactive target gets no message either.
    if (target == nullptr || !target->ActiveInHierarchy() || !target->HasMessageReceiver(message)) {
        return;
    }
    target->SendMessage(message, withSlot ? platform::MessageArg(platform::Ref<UIInventorySlot>(this)) : platform::MessageArg());
}

void UIInventorySlot::OnPointerDown(const platform::Vector2& screen) {
    if (isHandler) {
        downPoint = screen;
    }
}

void UIInventorySlot::OnPointerDrag(const platform::Vector2& screen) {
    platform::GameObject* copy = draggingIcon.Get();
    if (!isHandler || copy == nullptr) {
        return;
    }
    // Measured from the press point, not from the last event, so moving back undoes a lift. After
    // a press at (100, 100), the pointer at (130, 140) is exactly 50 away and lifts the copy; at
    // (130, 139) the copy is put back.
    const float distance = (screen - downPoint).Magnitude();
    if (distance >= kLiftDistance && !copy->ActiveSelf() && !empty) {
        ShowObject(itemImage, false);
        if (platform::Sprite* picture = copy->GetComponent<platform::Sprite>()) {
            picture->spriteName = itemImage ? itemImage->spriteName : std::string();
            picture->MakePixelPerfect();
        }
        copy->SetActive(true);
        Report("InventoryHideCancel", false);
        // Stays set when the copy is put back, so that release sends "InventoryHide" and not a
        // click.
        isGiveupState = true;
    } else if (distance < kLiftDistance && copy->ActiveSelf()) {
        ShowObject(itemImage, true);
        copy->SetActive(false);
    }
    // Tested anew, so a copy lifted just above is placed in the same event. With the offset, a
    // pointer at (130, 140) puts it at (130, 220) on the screen.
    if (copy->ActiveSelf()) {
        const platform::UIRoot* root = platform::UIRoot::ForObject(*copy);
        const platform::Vector2 at = screen + kCopyOffset;
        copy->GetTransform().SetPosition(root != nullptr ? root->ScreenToWorld(at) : platform::Vector3(at.x, at.y, 0.0f));
    }
}

void UIInventorySlot::OnPointerUp() {
    if (!isHandler || !targetObject) {
        return;
    }
    if (CopyShown()) {
        // The picture stays hidden: the receiver decides what becomes of the item.
        Report("DiscardItem", true);
        draggingIcon->SetActive(false);
    } else if (isGiveupState) {
        Report("InventoryHide", false);
    } else {
        Report("OnClickSlot", true);
    }
    // Cleared on release, so the next press can count as a click again.
    isGiveupState = false;
}

void UIInventorySlot::OnPress(bool pressed) {
    if (pressed) {
        OnPointerDown(platform::UICamera::CurrentPointerPosition());
    } else {
        OnPointerUp();
    }
}

void UIInventorySlot::OnDrag(const platform::Vector2&) {
    // The delta is ignored because the lift test needs the absolute position.
    OnPointerDrag(platform::UICamera::CurrentPointerPosition());
}

void UIInventorySlot::ReadFields(const platform::FieldReader& fields) {
    fields.Read("itemImage", itemImage);
    fields.Read("bulletState", bulletState);
    fields.Read("slotIndex", slotIndex);
    fields.Read("draggingIcon", draggingIcon);
    fields.Read("targetObject", targetObject);
    fields.Read("isHandler", isHandler);
}

}  // namespace game
