#pragma once

#include "platform/anim/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"

#include <string>
#include <string_view>

namespace game {

// A floating damage or heal number over a character: it follows its world point on the HUD
// while its animation plays, optionally rising, and is destroyed when the animation ends.
class UICaracterMessage : public platform::Component {
public:
    static constexpr float kRiseSpeed = 200.0f;
    static constexpr float kRiseLimit = 100.0f;

    platform::Ref<platform::Transform>  mTrans;
    platform::Ref<platform::Animation>  anim;
    platform::Ref<platform::Label>      uiLabel;
    platform::Vector3   targetPos;
    bool                isUpmove = false;
    float               height = 0.0f;
    float               speed = kRiseSpeed;

    // Each takes its template by name from the asset registry; nothing without a HUD.
    static void         PlayerHit(const platform::Vector3& position, int damage);
    static void         EnemyHit(const platform::Vector3& position, int damage);
    static void         EnemyCritical(const platform::Vector3& position, int damage);
    static void         Recovery(const platform::Vector3& position, int recovery);

    void                SetData(const platform::Vector3& position, std::string_view text);

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    static void         Show(std::string_view templateName, const platform::Vector3& position, const std::string& text,
                             float initialHeight, bool rises);
    platform::Routine   Follow();
    void                PlaceOverTarget();
};

}  // namespace game
