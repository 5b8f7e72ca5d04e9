#pragma once

#include "platform/core/Component.h"

#include <vector>

namespace game {

// The test vehicle: eases its throttle toward the request and turns each wheel toward the
// requested steering at a limited rate.
class CarController : public platform::Component {
public:
    static constexpr float kMaxSteerAngle = 45.0f;     // degrees at full steering
    static constexpr float kSteerSpeed = 100.0f;       // degrees per second
    static constexpr float kThrottleRate = 0.1f;       // throttle units per second

    struct Wheel {
        float           steerAngle = 0.0f;
        float           motorTorque = 0.0f;
    };

    std::vector<Wheel>  wheels = std::vector<Wheel>(4);
    float               maxMotorTorque = 1.0f;

    // One frame's request: steering and throttle in -1..1 (a negative throttle brakes and backs).
    void                Move(float steering, float throttle);

    float               Throttle() const { return throttle; }

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

private:
    float               throttle = 0.0f;
};

}  // namespace game
