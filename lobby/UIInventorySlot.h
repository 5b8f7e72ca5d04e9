#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchListener.h"

#include <cstdint>
#include <string_view>

namespace game {

// A drag-and-drop inventory slot: a press and release reports a click, dragging lifts a copy of
// the item picture that follows the finger, and releasing a lifted copy reports a discard. The
// reports go by name to the target object ("OnClickSlot", "DiscardItem" with the slot,
// "InventoryHideCancel", "InventoryHide"); a target without a receiver is no error.
class UIInventorySlot : public platform::Component, public platform::TouchListener {
public:
    static constexpr float kLiftDistance = 50.0f;              // screen pixels
    static constexpr platform::Vector2 kCopyOffset{0.0f, 80.0f};

    platform::Ref<platform::Sprite>     itemImage;
    platform::Ref<platform::Label>      bulletState;
    int                 slotIndex = 0;
    platform::Ref<platform::GameObject> draggingIcon;
    platform::Ref<platform::GameObject> targetObject;
    bool                isHandler = true;
    platform::Vector2   downPoint;
    bool                isGiveupState = false;

    std::int32_t        itemId() const { return id; }
    bool                isEmpty() const { return empty; }

    void                SetSlot(std::int32_t newItemId);
    void                Empty();
    void                SetSlotBulletState(std::string_view text);
    void                ItemImageShow();
    void                CopySlot(const UIInventorySlot& other);

    // Pointer input, in screen pixels.
    void                OnPointerDown(const platform::Vector2& screen);
    void                OnPointerDrag(const platform::Vector2& screen);
    void                OnPointerUp();

    void                OnPress(bool pressed) override;
    bool                TakesFocus() const override { return true; }
    void                OnDrag(const platform::Vector2& delta) override;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    bool                CopyShown() const;
    void                Report(std::string_view message, bool withSlot);

    std::int32_t        id = 0;
    bool                empty = true;
};

}  // namespace game
