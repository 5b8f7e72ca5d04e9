#pragma once

#include "combat/weapon/Gun.h"
#include "foundation/util/Timer.h"

#include <vector>

namespace game {

// A fan of rays. Each pellet's damage is rolled on arrival and applied from a queue, one hit of
// a shot per 0.1 s. The spacing belongs to each shot: hits of a new shot never wait behind the
// queue of an earlier one, however fast the gun fires.
class Shotgun final : public Gun {
public:
    static constexpr float kHitSpacing = 0.1f;

    struct HitInfo {
        platform::Ref<Character> target;
        platform::Vector3 dir;
        int             damage = 0;
        bool            isCritical = false;
        int             volley = 0;     // the shot it belongs to
    };

    // Width of the fan in degrees.
    float               angle = 30.0f;
    int                 oneShotCount = 5;
    // Rolled hits waiting for their turn, in arrival order.
    std::vector<HitInfo> hits;

    // The Gun fields, "angle", "oneShotCount".
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return true; }

    void                OnHit(HitCollider& hitCollider, Character& target, int penetrationCount) override;
    void                Attack() override;

protected:
    void                Update() override;

private:
    // The pacing of one shot's hits.
    struct ShotPace {
        int             volley = 0;
        Timer           hitShowTime{kHitSpacing, false};
    };

    ShotPace&           PaceOf(int volley);
    void                ForgetIdlePaces();

    std::vector<ShotPace> paces;
    int                 volleyCount = 0;
};

}  // namespace game
