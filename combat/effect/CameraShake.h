#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace game {

// The short wobble of the main camera when an enemy dies. A new shake replaces a running one.
class CameraShake : public SingletonComponent<CameraShake> {
public:
    static constexpr float kShakeSpeed = 1.5f;       // progress per second: a shake lasts 2/3 s

    platform::Ref<platform::Transform> node;
    platform::Vector3   originRotate;
    // Shake progress; 1 is at rest.
    float               smootValue = 1.0f;
    platform::Vector3   vecShake;

    // The shake on the scene's camera, or null when the scene has none; never makes one.
    static CameraShake* Existing();

    void                ShakeSmoot();
    // start + (end - start) x an overshooting ease of v that settles on end at v = 1.
    static float        Spring(float start, float end, float v);

protected:
    void                Start() override;
    void                Update() override;
};

}  // namespace game
