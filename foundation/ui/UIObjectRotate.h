#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/TouchListener.h"

namespace game {

// Turns a model about its own up axis while the player drags over this UI element.
class UIObjectRotate : public platform::Component, public platform::TouchListener {
public:
    platform::Ref<platform::Transform> m_TargetTransform;
    float               m_Speed = 30.0f;      // degrees per pixel

    void                OnDrag(const platform::Vector2& delta) override;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
