/*
 * Stores the steering commands as movement, direction and moveLength, then spends them over the
 * frame callbacks. Update picks the target yaw and turns the body, FixedUpdate shifts the
 * position, and LateUpdate bends the skeleton around the yaw Update has just set. Stun, loss of
 * control and fetters are applied when a command arrives, so a stored command stays in force until
 * the next call replaces it. Without an animator the body neither turns, walks nor twists. A
 * separate coroutine grants the equipped skin's ability once the start items are in.
 */
#include "combat/player/PlayerController.h"

#include "combat/player/AlternativeCharacter.h"
#include "combat/player/PlayerAnimator.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerParts.h"
#include "combat/player/PlayerRunLinks.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

#include <cmath>

namespace game {
namespace {

using platform::Mathf;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

// Yaw 0 faces +Z and 90 faces +X: x = 1, z = 0 gives 90. A zero vector would also give 0, a real
// heading, so callers test IsZero first.
float YawOf(const Vector3& v) {
    return std::atan2(v.x, v.z) * Mathf::kRad2Deg;
}

bool IsZero(const Vector3& v) {
    return v == Vector3::Zero();
}

void SetYaw(Transform& node, float yaw) {
    Vector3 euler = node.EulerAngles();
    euler.y = yaw;
    node.SetEulerAngles(euler);
}

// Turns the bone about the world's up axis.
void TurnAboutUp(Transform& bone, float degrees) {
    bone.SetRotation(Quaternion::AngleAxis(degrees, Vector3::Up()) * bone.Rotation());
}

}  // namespace

void PlayerController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("moveSpeedOffset", moveSpeedOffset);
    fields.Read("directionToMovedirectionTime", directionToMovedirectionTime);
    fields.Read("dropItemMagnet", dropItemMagnet);
}

void PlayerController::Awake() {
    CharacterController::Awake();
    playerCharacter = GetComponent<PlayerCharacter>();
    playerParts = GetComponent<PlayerParts>();
    // Without this charDirAngle would start at 0, and the first Update would begin turning the
    // body towards world +Z.
    ResetRoot(Node().Forward());
}

void PlayerController::Start() {
    // The skin's bonus belongs to the player's own body, not to the mech standing in for it.
    if (dynamic_cast<AlternativeCharacter*>(playerCharacter.Get()) == nullptr) {
        StartCoroutine(SkinBonusProcess());
    }
}

// The handle is fetched on demand and kept, so an animator that the character receives after Awake
// is still picked up.
PlayerAnimator* PlayerController::Driver() {
    if (!playerAnimator) {
        if (const PlayerCharacter* character = playerCharacter.Get()) {
            playerAnimator = character->playerAnimator;
        }
    }
    return playerAnimator.Get();
}

bool PlayerController::IsStunned() const {
    const PlayerCharacter* character = playerCharacter.Get();
    return character != nullptr && HasAny(character->currentDebuffs(), Debuff::Stun);
}

bool PlayerController::IsFettered() const {
    const PlayerCharacter* character = playerCharacter.Get();
    return character != nullptr && HasAny(character->currentDebuffs(), Debuff::Fetters);
}

bool PlayerController::IsUncontrollable() const {
    const PlayerCharacter* character = playerCharacter.Get();
    return character != nullptr && character->isUncontroll;
}

float PlayerController::BodyYaw() const {
    return Node().EulerAngles().y;
}

void PlayerController::Move(const Vector3& move, float length) {
    // Fetters stop walking only; aiming and firing test IsLocked, which leaves them out. A length
    // of 0.2 counts as standing, while 0.3 passes and is kept unscaled.
    if (IsStunned() || IsFettered() || IsUncontrollable() || length < kDeadZone) {
        movement = Vector3::Zero();
        moveLength = 0.0f;
        return;
    }
    movement = move;
    moveLength = length;
}

void PlayerController::Direction(const Vector3& dir) {
    direction = IsLocked() ? Vector3::Zero() : dir;
}

bool PlayerController::Attack(bool isAttack) {
    PlayerAnimator* driver = Driver();
    if (driver == nullptr) {
        return false;
    }
    const PlayerCharacter* character = playerCharacter.Get();
    // isAttackPossibility is the character's firing permission, checked here on top of the status
    // locks.
    const bool overheated = character != nullptr && !character->isAttackPossibility;
    const bool accepted = isAttack && !IsLocked() && !overheated;
    // The animator is told about a refusal too, so a lock that sets in while the trigger is held
    // reaches it as false.
    driver->Attack(accepted);
    return accepted;
}

void PlayerController::SetMoveSpeed(float speed) {
    // The offset is already in the stored speed, and the character receives the same scaled
    // figure, so neither side may apply it again.
    moveSpeed = moveSpeedOffset * speed;
    if (PlayerCharacter* character = playerCharacter.Get()) {
        character->SetWorldMovespeed(moveSpeed);
    }
}

void PlayerController::ResetRoot(const Vector3&) {
    const float yaw = BodyYaw();
    upperDirAngle = yaw;
    rootAngle = yaw;
    charDirAngle = yaw;
}

void PlayerController::SetDropItemMagnet(bool isEnable) {
    if (ItemMagnet* magnet = dropItemMagnet.Get()) {
        magnet->SetDropItemMagnet(GetGameObject(), isEnable);
    } else {
        platform::Log::Warningf("PlayerController on \"{}\": no drop magnet to switch", GetGameObject().Name());
    }
}

void PlayerController::Update() {
    const float step = platform::Time::DeltaTime();
    directionTime += step;
    PlayerAnimator* driver = Driver();
    if (driver == nullptr) {
        return;
    }
    if (!IsZero(direction)) {
        charDirAngle = YawOf(direction);
        // Aiming restarts the clock. After the aim is released, the body holds its last facing
        // until directionToMovedirectionTime has passed, and only then turns to the walking
        // direction.
        directionTime = 0.0f;
    } else if (!IsZero(movement) && directionTime >= directionToMovedirectionTime) {
        charDirAngle = YawOf(movement);
    }
    // Compared with the facing before this frame's turn. A negative length tells the animator that
    // the player is walking backwards; an exact sidestep, with a dot product of 0, counts as
    // backwards here and in Twist.
    const bool forwards = Vector3::Dot(movement, Node().Forward()) > 0.0f;
    driver->Move(forwards ? moveLength : -moveLength);
    // Takes the shorter way round at a limited rate: a 0.02 s frame allows 18 degrees.
    SetYaw(Node(), Mathf::MoveTowardsAngle(BodyYaw(), charDirAngle, kBodyTurnSpeed * step));
}

void PlayerController::FixedUpdate() {
    if (Driver() == nullptr || IsZero(movement) || moveLength <= 0.0f) {
        return;
    }
    const float slow = playerCharacter ? playerCharacter->moveSlow() : 1.0f;
    const Vector3 delta = movement * (moveSpeed * moveLength) * slow * platform::Time::DeltaTime();
    // From the node, not the physics body: the body catches up with a placement (the swap into
    // and out of the mech) only at the next step, and moving it from there would undo it.
    const Vector3 next = Node().Position() + delta;
    if (platform::Rigidbody* body = PhysicsBody()) {
        body->MovePosition(next);
    } else {
        Node().SetPosition(next);
    }
}

void PlayerController::LateUpdate() {
    if (Driver() != nullptr) {
        Twist();
    }
}

// Needs playerParts to be set, which Twist checks before calling.
void PlayerController::RestorePose() {
    const PlayerParts* parts = playerParts.Get();
    const std::pair<BoneRest*, Transform*> bones[] = {
        {&rootRest, parts->rootBone.Get()},
        {&upperRest, parts->upperBodyBone.Get()},
        {&leftClavicleRest, parts->clavicle_Left.Get()},
        {&rightClavicleRest, parts->clavicle_Right.Get()},
    };
    for (const auto& [rest, bone] : bones) {
        if (bone == nullptr) {
            continue;
        }
        // The rest rotation is captured the first time a bone is seen, and again if the part is
        // swapped for another. This must happen before any twist is applied, or the twisted pose
        // would become the rest pose.
        if (rest->bone.Get() != bone) {
            *rest = BoneRest{platform::Ref<Transform>(bone), bone->LocalRotation()};
        }
        // Twist adds a relative turn to the chest, so without this reset the turn would pile up
        // frame after frame.
        bone->SetLocalRotation(rest->local);
    }
}

void PlayerController::Twist() {
    const PlayerParts* parts = playerParts.Get();
    if (parts == nullptr) {
        return;
    }
    Transform* root = parts->rootBone.Get();
    Transform* upper = parts->upperBodyBone.Get();
    if (root == nullptr || upper == nullptr) {
        return;
    }
    RestorePose();
    Transform* clavicles[] = {parts->clavicle_Left.Get(), parts->clavicle_Right.Get()};
    Vector3 clavicleAt[2];
    Quaternion clavicleTurn[2];
    for (int i = 0; i < 2; ++i) {
        if (clavicles[i] != nullptr) {
            // World poses are taken after the reset and before the root turns, so that the
            // standing branch can undo what the root's turn does to the clavicles.
            clavicleAt[i] = clavicles[i]->Position();
            clavicleTurn[i] = clavicles[i]->Rotation();
        }
    }
    const float step = kLegTurnSpeed * platform::Time::DeltaTime();
    const float bodyYaw = BodyYaw();
    if (!IsZero(movement)) {
        const bool backwards = Vector3::Dot(movement, Node().Forward()) <= 0.0f;
        // Walking backwards, the legs point opposite to the travel. With the body at 0 and
        // movement at 135, the legs go to -45 and the chest is turned back by +45.
        const float legYaw = YawOf(movement) - (backwards ? 180.0f : 0.0f);
        rootAngle = Mathf::MoveTowardsAngle(rootAngle, legYaw, step);
        SetYaw(*root, rootAngle);
        upperDirAngle = bodyYaw;
    } else {
        // Standing, the legs keep their heading while the body turns up to 80 degrees away. At 81
        // the target jumps to the body's yaw and the legs catch up at kLegTurnSpeed.
        if (Mathf::Abs(Mathf::DeltaAngle(upperDirAngle, bodyYaw)) > kLegPlantAngle) {
            upperDirAngle = bodyYaw;
        }
        rootAngle = Mathf::MoveTowardsAngle(rootAngle, upperDirAngle, step);
        SetYaw(*root, rootAngle);
        for (int i = 0; i < 2; ++i) {
            if (clavicles[i] != nullptr) {
                clavicles[i]->SetPositionAndRotation(clavicleAt[i], clavicleTurn[i]);
            }
        }
    }
    // The chest keeps facing the aim while the legs face their own way.
    TurnAboutUp(*upper, -Mathf::DeltaAngle(bodyYaw, rootAngle));
}

platform::Routine PlayerController::SkinBonusProcess() {
    // The link may not be installed yet, so it is tested before it is called, once per frame.
    while (!PlayerRunLinks::startItemsApplied || !PlayerRunLinks::startItemsApplied()) {
        co_await platform::NextFrame{};
    }
    const ShopBuyInfo* skin =
        TableMgr::GetShopBuyInfo(BuyType::Character, GameDataMgr::playerData.equipCharacterSkin);
    if (skin == nullptr || skin->skillid.empty()) {
        co_return;
    }
    const AbilityInfo* info = TableMgr::GetAbilityInfo(skin->skillid);
    if (info == nullptr || !PlayerRunLinks::characterAbility) {
        co_return;
    }
    const int current = PlayerRunLinks::getAbilityLevel ? PlayerRunLinks::getAbilityLevel(info->code) : 0;
    // An id shorter than four characters raises the current level by one, so level 2 is passed on
    // as 3; a longer id passes the current level unchanged.
    const int bonus = skin->skillid.size() < 4 ? 1 : 0;
    PlayerRunLinks::characterAbility(skin->skillid, current + bonus);
}

}  // namespace game
