#pragma once

#include "platform/assets/Prefab.h"
#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace game {

class Character;

// An enemy's death handler: the kill's experience and camera shake, then the body sinks into
// the ground (or goes at once) and is removed.
class EnemyDeadDestroy : public platform::Component {
public:
    static constexpr float kSinkDelay = 2.0f;

    platform::PrefabRef effect;
    bool                isImmediately = false;
    float               sinkLength = 1.0f;
    float               sinkSpeed = 1.0f;       // units per second

    // "effect" (a template), "isImmediately", "sinkLength", "sinkSpeed".
    void                ReadFields(const platform::FieldReader& fields) override;

    // The enemy's death callback.
    void                EnemyDead(Character& character);
    bool                WantsUpdate() const override { return false; }

private:
    platform::Routine   DestroyAtEndOfFrame();
    platform::Routine   Sink();
};

}  // namespace game
