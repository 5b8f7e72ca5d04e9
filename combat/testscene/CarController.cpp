/*
 * Turns one frame's steering and throttle request into a steer angle and motor torque for the
 * wheels. Both ease toward the request by frame time, so a caller has to repeat Move each frame
 * until they settle.
 */
#include "combat/testscene/CarController.h"

#include "platform/assets/FieldReader.h"

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace game {

void CarController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("maxMotorTorque", maxMotorTorque);
}

void CarController::Move(const float steering, const float requestedThrottle) {
    const float dt = platform::Time::DeltaTime();
    // The request is clamped before easing, so 5 counts as 1. At 0.1 per second, full throttle
    // from rest takes ten seconds.
    throttle = platform::Mathf::MoveTowards(throttle, platform::Mathf::Clamp(requestedThrottle, -1.0f, 1.0f),
                                            kThrottleRate * dt);
    platform::Log::Infof("{}", throttle);
    const float targetAngle = platform::Mathf::Clamp(steering, -1.0f, 1.0f) * kMaxSteerAngle;
    for (Wheel& wheel : wheels) {
        // Turning from straight to the full 45 degrees takes 0.45 s.
        wheel.steerAngle = platform::Mathf::MoveTowards(wheel.steerAngle, targetAngle, kSteerSpeed * dt);
        wheel.motorTorque = throttle * maxMotorTorque;
    }
}

}  // namespace game
