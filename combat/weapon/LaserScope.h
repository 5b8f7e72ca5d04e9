#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class LineRenderer;
}

namespace game {

class Weapon;

// The bow's laser sight: a pulsing, scrolling line ahead of the carrier at a fixed height, from
// fSpawnStartPoint to fScopeRange along the carrier's facing.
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
    // Game time of the wobble's next step.
    float               wobbleTime = 0.0f;

    // "scrollSpeed", "pulseSpeed", "maxWidth", "minWidth", "fSpawnHeight", "fSpawnStartPoint",
    // "fScopeRange".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Start() override;
    void                Update() override;

private:
    // Started once, at the start; its schedule outlives the hiding at every shot, so the wobble
    // carries on where it was whenever the sight shows again.
    void                Wobble();
    void                Pulse();
    void                Scroll();
    void                Place(const platform::Transform& carrier);
};

}  // namespace game
