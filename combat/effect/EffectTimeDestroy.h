#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class ParticleSystem;
}

namespace game {

// Removes a one-off effect once its particle system has run its course.
class EffectTimeDestroy : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> particle;

    // "particle" (a reference into the template); the effect's own system when not given.
    void                ReadFields(const platform::FieldReader& fields) override;

    void                DestroyNow();
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    platform::Routine   DestroyAfter(float seconds);
};

}  // namespace game
