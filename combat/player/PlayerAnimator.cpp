/*
 * Turns calls for walking, firing and revival into animator parameters and a footstep loop. Move
 * stores the deflection and starts or stops the sound at once, while Update combines it with the
 * speed and the owner's slow-down every frame.
 */
#include "combat/player/PlayerAnimator.h"

#include "foundation/resource/ResourceMgr.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"

namespace game {

void PlayerAnimator::ReadFields(const platform::FieldReader& fields) {
    fields.Read("moveSoundOffset", moveSoundOffset);
}

void PlayerAnimator::Awake() {
    CharacterAnimator::Awake();
    platform::AudioSource& source = GetGameObject().AddComponent<platform::AudioSource>();
    source.SetVolume(platform::AudioSettings::EffectsVolume());
    source.SetClip(ResourceMgr::GetSound(kFootstepSound));
    source.SetLoop(true);
    // Move alone starts the loop, once the direction is not 0.
    source.SetPlayOnAwake(false);
    footsteps = &source;
}

float PlayerAnimator::OwnerMoveSlow() const {
    const Character* owner = Owner();
    // Without an owner the factor 1 leaves the speed unslowed.
    return owner != nullptr ? owner->moveSlow() : 1.0f;
}

void PlayerAnimator::Update() {
    const float slowedSpeed = moveSpeed * OwnerMoveSlow();
    if (platform::AudioSource* source = footsteps.Get()) {
        // Speed 1, slow-down 0.5, offset 0.9, full deflection and normal time give a pitch of
        // 0.45. A time scale of 0 brings it to 0.
        source->SetPitch(slowedSpeed * moveSoundOffset * moveValue * platform::Time::TimeScale());
    }
    if (platform::Animator* machine = StateMachine()) {
        // The deflection is not part of this value: a half-pushed stick lowers the footstep pitch
        // but not the animation speed.
        machine->SetFloat(hashIds.MoveSpeed, slowedSpeed);
        machine->SetFloat(hashIds.AttackSpeed, attackSpeed);
    }
}

void PlayerAnimator::SetAnimatorController(std::string_view name) {
    platform::Animator* machine = StateMachine();
    if (machine == nullptr) {
        return;
    }
    const platform::PrefabRef asset = ResourceMgr::GetAnimatorController(name);
    if (!asset) {
        platform::Log::Errorf("PlayerAnimator: no animation controller \"{}\"", name);
        return;
    }
    // The asset is written out as text and parsed anew on each call; if parsing yields nothing,
    // the current controller stays.
    if (auto controller = platform::AnimatorController::FromJson(asset->Root().dump(), std::string(name))) {
        machine->SetController(std::move(controller));
    }
}

void PlayerAnimator::Move(float val) {
    // A deflection of -0.4 gives direction -1 and a moveValue of 0.4.
    const int direction = val > 0.0f ? 1 : (val < 0.0f ? -1 : 0);
    if (platform::Animator* machine = StateMachine()) {
        machine->SetInteger(hashIds.Move, direction);
    }
    if (platform::AudioSource* source = footsteps.Get()) {
        // The IsPlaying test keeps repeated calls in one direction from restarting the loop.
        if (direction != 0 && !source->IsPlaying()) {
            source->Play();
        } else if (direction == 0 && source->IsPlaying()) {
            source->Stop();
        }
    }
    moveValue = val < 0.0f ? -val : val;
}

void PlayerAnimator::Attack(bool isAttack) {
    if (platform::Animator* machine = StateMachine()) {
        machine->SetBool(hashIds.Attack, isAttack);
    }
}

void PlayerAnimator::Reload(bool b) {
    if (platform::Animator* machine = StateMachine()) {
        machine->SetBool(hashIds.Reload, b);
    }
}

void PlayerAnimator::Revival() {
    if (platform::Animator* machine = StateMachine()) {
        machine->SetTrigger(hashIds.Revival);
    }
}

}  // namespace game
