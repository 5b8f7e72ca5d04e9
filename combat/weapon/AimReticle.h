#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace game {

// The on-screen aim marker the sniper places over its aimed point; the input layer's reticle
// component derives from this.
class AimReticle : public platform::Component {
public:
    virtual bool        IsEnable() const = 0;
    // Shows or hides the marker.
    virtual void        SetIsEnable(bool isEnable) = 0;
    // Puts the marker over a world point.
    virtual void        TakeAim(const platform::Vector3& targetPos) = 0;
};

}  // namespace game
