#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace platform {
class LineRenderer;
}

namespace game {

class Weapon;

// The bow's laser sight: a pulsing, scrolling line ahead of the carrier at a fixed height. It
// follows the carrier's facing and ends at the first shield or wall in its way.
class LaserScope : public platform::Component {
public:
    float               scrollSpeed = 0.5f;
    float               pulseSpeed = 1.5f;
    float               maxWidth = 0.5f;
    // Lowest pulse level; wanders.
    float               minWidth = 0.2f;
    // Set false at start; read by no rule.
    bool                isLaserScope = false;
    platform::Ref<platform::Transform> node;
    // The top node of the sight's hierarchy (the carrier once the bow is held).
    platform::Ref<platform::Transform> root;
    platform::Ref<Weapon> weapon;
    platform::Ref<platform::LineRenderer> lRenderer;
    // Scroll direction and speed factor; wanders.
    float               aniDir = 1.0f;
    float               fSpawnHeight = 2.0f;
    float               fSpawnStartPoint = 2.0f;
    float               fScopeRange = 10.0f;

    // "scrollSpeed", "pulseSpeed", "maxWidth", "minWidth", "fSpawnHeight", "fSpawnStartPoint",
    // "fScopeRange".
    void                ReadFields(const platform::FieldReader& fields) override;

    // How far ahead of origin along dir the line may reach: fScopeRange, or less where a shield
    // or a wall stands in the way.
    float               Reach(const platform::Vector3& origin, const platform::Vector3& dir) const;

protected:
    // The sight is hidden at every shot, which ends its routines: each showing wobbles anew.
    void                OnEnable() override;
    void                Start() override;
    void                Update() override;

private:
    platform::Routine   Wobble();
    void                Pulse();
    void                Scroll();
    void                Place(const platform::Transform& carrier);
};

}  // namespace game
