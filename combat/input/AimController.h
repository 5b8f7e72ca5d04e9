#pragma once

#include "combat/weapon/AimReticle.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// The sniper's aim reticle: a sprite on the UI placed over the aimed world point.
class AimController : public AimReticle {
public:
    // The reticle sprite; the component's own node when none is given.
    platform::Ref<platform::Transform> reticle;

    bool                IsEnable() const override;
    void                SetIsEnable(bool isEnable) override;
    // Through the scene camera and the UI camera into the reticle's parent space, at depth 0.
    void                TakeAim(const platform::Vector3& targetPos) override;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    platform::Transform& Reticle() const;
};

}  // namespace game
