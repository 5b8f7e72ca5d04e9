#pragma once

#include "combat/input/UIJoystick.h"
#include "combat/weapon/AimInput.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace game {

class PlayerCharacter;
class PlayerController;

// The input hub of a game scene: turns the two sticks into camera-relative ground directions for
// the body in play, fires while the aim stick is off centre, and keeps the follow camera on the
// body with a look-ahead toward the aim.
class JoystickController : public platform::Component, public AimInput {
public:
    static constexpr float kCameraSmoothTime = 0.2f;
    static constexpr float kLookAheadScale = 2.0f;
    static constexpr float kLookUpScreenFactor = 3.5f;   // aiming up the screen looks further ahead
    // The supporting fire's helicopter crosses from well off screen: the camera pulls back this
    // far along its view while one is in the air, so it is seen as it comes and goes.
    static constexpr float kWideViewZoom = 1.35f;
    static constexpr float kZoomSmoothTime = 0.6f;

    platform::Ref<UIJoystick> moveJoystick;
    platform::Ref<UIJoystick> directionJoystick;
    bool                isAttack = false;
    bool                isPause = false;
    platform::Ref<platform::Transform> cameraNode;
    platform::Ref<PlayerCharacter> playerCharacter;
    platform::Ref<PlayerController> playerController;
    // The player manager's node, where the player starts; the camera keeps its offset from it.
    platform::Ref<platform::Transform> playerAnchor;
    platform::Vector3   initOffsetToPlayer;
    platform::Vector3   cameraMoveVelocity;

    // The scene's hub, looked up once and cached; null when the scene has none.
    static JoystickController* Instance();

    // Hands the sticks to another body (the player, or the mech and back); none is ignored.
    void                SetPlayer(PlayerCharacter* player);

    // The camera target's shift toward the aim, as last computed.
    const platform::Vector3& LookAhead() const { return lookAhead; }
    // Each hold widens the camera's view until it is let go; the view eases in and out.
    void                HoldWideView(bool hold);
    float               ViewZoom() const { return viewZoom; }

    // For the sniper.
    platform::Vector2   AimStickPosition() const override;
    bool                IsAttack() const override { return isAttack; }
    void                SetAimStickMaxRadius(bool isMaxRadius) override;
    platform::Transform* ReticleRoot() const override { return reticleRoot.Get(); }

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;

private:
    void                UpdateCamera();
    platform::Quaternion CameraRotation() const;

    platform::Ref<platform::Transform> reticleRoot;
    platform::Vector3   lookAhead;
    bool                offsetKnown = false;
    int                 wideViewHolds = 0;
    float               viewZoom = 1.0f;
    float               viewZoomVelocity = 0.0f;

    static inline platform::Ref<JoystickController> instance;
};

}  // namespace game
