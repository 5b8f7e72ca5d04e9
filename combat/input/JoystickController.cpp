/*
 * Reads both sticks each frame, turns them into ground directions relative to the camera, and
 * passes them to the current body's controller before moving the follow camera. Start or SetPlayer
 * fixes the camera's offset once, and UpdateCamera scales it by the zoom and adds the look-ahead.
 * SetPlayer chooses which body and controller Update serves. Awake installs the object as the
 * AimInput and OnDestroy takes it out again.
 */
#include "combat/input/JoystickController.h"

#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerController.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace game {
namespace {

using platform::Vector3;

constexpr const char* kPlayerManagerName = "PlayerMgr";

Vector3 OnGround(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

// The stick's y becomes world z, so pushing up means forward. A missing stick reads as centred.
Vector3 StickVector(const platform::Ref<UIJoystick>& stick) {
    const UIJoystick* joystick = stick.Get();
    return joystick != nullptr ? Vector3(joystick->Position().x, 0.0f, joystick->Position().y) : Vector3::Zero();
}

}  // namespace

JoystickController* JoystickController::Instance() {
    // The scene is searched again once the cached hub is gone. Without a running engine the result
    // is null.
    if (JoystickController* cached = instance.Get()) {
        return cached;
    }
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine == nullptr) {
        return nullptr;
    }
    instance = engine->ActiveScene().FindObjectOfType<JoystickController>();
    return instance.Get();
}

void JoystickController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("moveJoystick", moveJoystick);
    fields.Read("directionJoystick", directionJoystick);
    fields.Read("playerAnchor", playerAnchor);
    fields.Read("reticleRoot", reticleRoot);
}

void JoystickController::Awake() {
    instance = this;
    AimInput::Install(*this);
}

void JoystickController::OnDestroy() {
    AimInput::Uninstall(*this);
}

void JoystickController::Start() {
    isAttack = false;
    if (platform::Camera* camera = platform::Camera::Main()) {
        cameraNode = &camera->GetTransform();
    }
    if (!playerAnchor) {
        if (platform::GameObject* manager = platform::GameObject::Find(kPlayerManagerName)) {
            playerAnchor = &manager->GetTransform();
        }
    }
    // The offset is taken only when both nodes exist; otherwise SetPlayer can still take it from
    // the first body.
    const platform::Transform* camera = cameraNode.Get();
    const platform::Transform* anchor = playerAnchor.Get();
    if (camera != nullptr && anchor != nullptr) {
        initOffsetToPlayer = camera->Position() - anchor->Position();
        offsetKnown = true;
    }
}

void JoystickController::SetPlayer(PlayerCharacter* player) {
    if (player == nullptr) {
        return;
    }
    // The outgoing controller is told to stand still and cease fire before the references change,
    // because Update no longer reaches it afterwards.
    if (PlayerController* previous = playerController.Get()) {
        previous->Move(Vector3::Zero(), 0.0f);
        previous->Direction(Vector3::Zero());
        previous->Attack(false);
    }
    playerCharacter = player;
    playerController = player->playerController;
    // Without the player manager's node, the camera keeps the offset it has from the first body.
    if (!offsetKnown && cameraNode) {
        initOffsetToPlayer = cameraNode->Position() - player->GetTransform().Position();
        offsetKnown = true;
    }
}

platform::Quaternion JoystickController::CameraRotation() const {
    const platform::Transform* camera = cameraNode.Get();
    return camera != nullptr ? camera->Rotation() : platform::Quaternion::Identity();
}

void JoystickController::Update() {
    PlayerController* controller = playerController.Get();
    if (controller == nullptr) {
        return;
    }
    const Vector3 move = StickVector(moveJoystick);
    const Vector3 aim = StickVector(directionJoystick);
    bool firing = aim != Vector3::Zero();

    const platform::Quaternion view = CameraRotation();
    // A full push up gives 3.5, and the scale of 2 makes it 7; a full push down gives -2.
    // Flattening then shortens this for a tilted camera: at 60 degrees of pitch, 7 becomes 3.5 on
    // the ground.
    const float ahead = aim.z > 0.0f ? aim.z * kLookUpScreenFactor : aim.z;
    lookAhead = OnGround(view * Vector3(aim.x, 0.0f, ahead) * kLookAheadScale);

    Vector3 worldAim = OnGround(view * aim).Normalized();
    // Normalizing removes the shortening caused by camera pitch, so the strength of the push
    // travels separately as deflection.
    Vector3 worldMove = OnGround(view * move).Normalized();
    float deflection = moveJoystick ? moveJoystick->Position().Magnitude() : 0.0f;

    const PlayerCharacter* body = playerCharacter.Get();
    // A dead body gets neutral commands rather than none, so its controller is still told to stop.
    if (body != nullptr && body->isDead) {
        worldMove = Vector3::Zero();
        worldAim = Vector3::Zero();
        deflection = 0.0f;
        firing = false;
    }
    // While paused, the controller gets no commands and isAttack keeps its last value, but the
    // camera still follows.
    if (!isPause) {
        controller->Move(worldMove, deflection);
        controller->Direction(worldAim);
        // isAttack takes the controller's answer, which need not equal the stick's state.
        isAttack = controller->Attack(firing);
    }
    UpdateCamera();
}

void JoystickController::UpdateCamera() {
    platform::Transform* camera = cameraNode.Get();
    const PlayerCharacter* body = playerCharacter.Get();
    if (camera == nullptr || body == nullptr) {
        return;
    }
    const float wanted = wideViewHolds > 0 ? kWideViewZoom : 1.0f;
    // The velocity members carry the smoothing from one frame to the next and must not be reset
    // between calls.
    viewZoom = platform::Mathf::SmoothDamp(viewZoom, wanted, viewZoomVelocity, kZoomSmoothTime, platform::Mathf::kInfinity,
                                           platform::Time::DeltaTime());
    // Scaling the offset pulls the camera back along its own line: (0, 10, -8) becomes (0, 13.5,
    // -10.8) at full wide view.
    const Vector3 target = body->GetTransform().Position() + initOffsetToPlayer * viewZoom + lookAhead;
    camera->SetPosition(Vector3::SmoothDamp(camera->Position(), target, cameraMoveVelocity, kCameraSmoothTime,
                                            platform::Mathf::kInfinity, platform::Time::DeltaTime()));
}

void JoystickController::HoldWideView(bool hold) {
    // Holds are counted, so after two holds and one release the view stays wide. The floor at 0
    // keeps a surplus release from cancelling a later hold.
    wideViewHolds = std::max(wideViewHolds + (hold ? 1 : -1), 0);
}

platform::Vector2 JoystickController::AimStickPosition() const {
    const UIJoystick* stick = directionJoystick.Get();
    return stick != nullptr ? stick->Position() : platform::Vector2::Zero();
}

void JoystickController::SetAimStickMaxRadius(bool isMaxRadius) {
    if (UIJoystick* stick = directionJoystick.Get()) {
        stick->SetStickMaxRadius(isMaxRadius);
    }
}

}  // namespace game
