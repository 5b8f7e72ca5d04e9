#pragma once

#include "combat/input/UIJoystick.h"
#include "combat/testscene/CarController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace game {

// Drives the test vehicle from the two sticks and keeps the main camera on it.
class CarUserController : public platform::Component {
public:
    static constexpr float kCameraSmoothTime = 0.01f;

    platform::Ref<UIJoystick> moveJoystick;
    platform::Ref<UIJoystick> directionJoystick;
    platform::Ref<CarController> car;       // this object's when not set

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Start() override;
    void                Update() override;

private:
    void                FollowWithCamera();

    platform::Vector3   cameraOffset;
    platform::Vector3   cameraVelocity;
};

}  // namespace game
