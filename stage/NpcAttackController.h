#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class HitCollider;

// Drives a melee enemy's hit volume: live during the swing, off between swings, and off for good
// once the enemy has died.
class NpcAttackController : public platform::Component {
public:
    // Filter names of what the volume may hit.
    std::vector<std::string> hitTags;
    platform::Ref<HitCollider> hitCollider;
    bool                isDisable = false;

    // "hitTags".
    void                ReadFields(const platform::FieldReader& fields) override;

    virtual void        Attack() = 0;
    virtual void        Stop() = 0;
    // No further hits from this volume, for good.
    virtual void        ColliderDisable();

    HitCollider*        Source() const { return hitCollider.Get(); }
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
