#pragma once

#include "combat/player/CharacterController.h"
#include "combat/player/ItemMagnet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace game {

class PlayerAnimator;
class PlayerCharacter;
class PlayerParts;

// The player's locomotion: the dead zone and the status locks on the hub's commands, the facing
// hand-over from aim to walking, the move in the physics step, and the leg/chest twist that lets
// the legs walk one way while the chest aims another.
class PlayerController : public CharacterController {
public:
    static constexpr float kDeadZone = 0.3f;
    static constexpr float kBodyTurnSpeed = 900.0f;     // degrees per second
    static constexpr float kLegTurnSpeed = 500.0f;
    static constexpr float kLegPlantAngle = 80.0f;      // aim turn the legs stay planted through

    float               moveSpeedOffset = 1.0f;
    float               directionToMovedirectionTime = 3.0f;
    platform::Ref<ItemMagnet> dropItemMagnet;
    platform::Ref<PlayerCharacter> playerCharacter;
    platform::Ref<PlayerAnimator> playerAnimator;
    platform::Ref<PlayerParts> playerParts;
    float               upperDirAngle = 0.0f;
    float               rootAngle = 0.0f;
    float               charDirAngle = 0.0f;
    platform::Vector3   movement;
    platform::Vector3   direction;
    float               directionTime = 0.0f;
    float               moveSpeed = 0.0f;
    float               moveLength = 0.0f;

    // The hub's commands, every frame.
    void                Move(const platform::Vector3& move, float length);
    void                Direction(const platform::Vector3& dir);
    // The firing the controller accepts (false under a lock), passed to the attack state.
    bool                Attack(bool isAttack);
    void                SetMoveSpeed(float speed);
    // Takes the body's current yaw as the legs', the chest's and the target facing.
    void                ResetRoot(const platform::Vector3& dir);
    void                SetDropItemMagnet(bool isEnable);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                FixedUpdate() override;
    void                LateUpdate() override;

private:
    // Local rotation of a bone as the model has it; our skeletons are not posed by clips, so
    // the twist starts from this every frame instead of from an animated pose.
    struct BoneRest {
        platform::Ref<platform::Transform> bone;
        platform::Quaternion local;
    };

    PlayerAnimator*     Driver();
    bool                IsStunned() const;
    bool                IsFettered() const;
    bool                IsUncontrollable() const;
    bool                IsLocked() const { return IsStunned() || IsUncontrollable(); }
    float               BodyYaw() const;
    void                Twist();
    void                RestorePose();
    platform::Routine   SkinBonusProcess();

    BoneRest            rootRest;
    BoneRest            upperRest;
    BoneRest            leftClavicleRest;
    BoneRest            rightClavicleRest;
};

}  // namespace game
