/*
 * Wobbles a node by setting it to randomly tilted angles and easing back to the rest angles that
 * Start recorded. ShakeSmoot picks the tilt and rewinds smootValue to 0, and Update advances it
 * until it is 1 again. Until Start has set node, Update does nothing.
 */
#include "combat/effect/CameraShake.h"

#include "platform/base/Random.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

#include <cmath>

namespace game {

CameraShake* CameraShake::Existing() {
    if (CameraShake* held = _instance.Get()) {
        return held;
    }
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    CameraShake* found = engine != nullptr ? engine->ActiveScene().FindObjectOfType<CameraShake>() : nullptr;
    // A failed search is not remembered, so a later call looks again.
    if (found != nullptr) {
        _instance = found;
    }
    return found;
}

void CameraShake::Start() {
    node = &GetTransform();
    originRotate = GetTransform().LocalEulerAngles();
    vecShake = originRotate;
}

void CameraShake::ShakeSmoot() {
    const float x = platform::Random::Range(-1.0f, 1.0f);
    const float y = platform::Random::Range(-1.0f, 1.0f);
    const float z = platform::Random::Range(-1.0f, 1.0f);
    // Tilts from the rest angles by up to 1 degree per axis, not from the current ones, so shakes
    // in quick succession do not add up.
    vecShake = originRotate + platform::Vector3{x, y, z};
    smootValue = 0.0f;
}

void CameraShake::Update() {
    platform::Transform* shaken = node.Get();
    if (smootValue >= 1.0f || shaken == nullptr) {
        return;
    }
    smootValue = platform::Mathf::MoveTowards(smootValue, 1.0f, kShakeSpeed * platform::Time::DeltaTime());
    const float s = smootValue;
    shaken->SetLocalEulerAngles({Spring(vecShake.x, originRotate.x, s), Spring(vecShake.y, originRotate.y, s),
                                 Spring(vecShake.z, originRotate.z, s)});
}

float CameraShake::Spring(float start, float end, float v) {
    // A v above 1 would make rest negative, and std::pow of a negative base to 2.2 is NaN.
    v = platform::Mathf::Clamp01(v);
    const float rest = 1.0f - v;
    // At v = 0.5 this gives about 1.05, some 5 % past end; at v = 1 it is exactly 1.
    const float eased = (std::sin(v * platform::Mathf::kPI * (0.2f + 2.5f * v * v * v)) * std::pow(rest, 2.2f) + v) *
                        (1.0f + 1.2f * rest);
    return start + (end - start) * eased;
}

}  // namespace game
