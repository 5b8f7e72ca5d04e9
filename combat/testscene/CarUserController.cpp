/*
 * Reads both sticks each frame, hands their values to the car, then eases the main camera toward a
 * fixed offset from this object. Start measures that offset once, so the camera's placement in the
 * scene decides the view that is kept.
 */
#include "combat/testscene/CarUserController.h"

#include "platform/assets/FieldReader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace game {

void CarUserController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("moveJoystick", moveJoystick);
    fields.Read("directionJoystick", directionJoystick);
    fields.Read("car", car);
}

void CarUserController::Start() {
    // A car set through the fields wins; otherwise the controller on this same object is used.
    if (!car) {
        car = platform::Ref<CarController>(GetComponent<CarController>());
    }
    if (const platform::Camera* camera = platform::Camera::Main()) {
        cameraOffset = camera->GetTransform().Position() - GetTransform().Position();
    }
}

void CarUserController::Update() {
    if (CarController* vehicle = car.Get()) {
        // A missing stick counts as 0 and Move still runs, so the throttle eases back to rest
        // instead of holding its last value.
        const float throttle = moveJoystick ? moveJoystick.Get()->Position().y : 0.0f;
        const float steering = directionJoystick ? directionJoystick.Get()->Position().x : 0.0f;
        vehicle->Move(steering, throttle);
    }
    FollowWithCamera();
}

void CarUserController::FollowWithCamera() {
    platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    platform::Transform& view = camera->GetTransform();
    const platform::Vector3 target = GetTransform().Position() + cameraOffset;
    // SmoothDamp updates cameraVelocity and needs it again next frame, which is why it is a
    // member.
    view.SetPosition(platform::Vector3::SmoothDamp(view.Position(), target, cameraVelocity, kCameraSmoothTime,
                                                   platform::Mathf::kInfinity, platform::Time::DeltaTime()));
}

}  // namespace game
