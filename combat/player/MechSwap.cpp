/*
 * Moves the player between two bodies through the states Player, SwappingIn, InMech and
 * SwappingOut. ChangeMinigun and ChangeReturn check the state, then swap at once or start a
 * coroutine that waits first; both ways end in SwapIn or SwapOut. SwapIn parks the player's body
 * and SwapOut brings it back where the mech stood. The player and mech references are read again
 * after the wait, because either object may be gone by then.
 */
#include "combat/player/MechSwap.h"

#include "combat/input/JoystickController.h"
#include "combat/player/AlternativeCharacter.h"
#include "combat/player/FollowingEffect.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/weapon/EnemyFeed.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"

namespace game {

bool MechSwap::ChangeMinigun(PlayerCharacter& body, bool isEffect) {
    if (current != State::Player) {
        platform::Log::Warningf("MechSwap: a swap into the mech is refused while {}",
                                current == State::InMech ? "in the mech" : "a swap runs");
        return false;
    }
    // Set only after the state check, so a refused request cannot replace the body of a swap in
    // progress.
    player = &body;
    if (!isEffect) {
        SwapIn();
        // SwapIn reports failure through the state, which is Player again when no mech could be
        // spawned.
        return current == State::InMech;
    }
    // Changed before the coroutine starts, so a second request during the wait is refused. The
    // true returned below means the swap began; SwapIn can still fall back to Player.
    current = State::SwappingIn;
    StartCoroutine(SwapInProcess());
    return true;
}

bool MechSwap::ChangeReturn(bool isEffect) {
    if (current != State::InMech) {
        platform::Log::Warningf("MechSwap: a return from the mech is refused while {}",
                                current == State::Player ? "outside it" : "a swap runs");
        return false;
    }
    if (!isEffect) {
        SwapOut();
        return true;
    }
    current = State::SwappingOut;
    StartCoroutine(SwapOutProcess());
    return true;
}

void MechSwap::MechDied(AlternativeCharacter& armour) {
    // A mech that dies while SwappingOut is ignored, since its return is already running.
    if (current == State::InMech && mech.Get() == &armour) {
        ChangeReturn(true);
    }
}

void MechSwap::MechDestroyed(AlternativeCharacter& armour) {
    if (mech.Get() != &armour) {
        return;     // handed back already
    }
    // Read while the mech's transform still exists. SwapOut then finds no mech and uses this
    // place.
    KeepReturnPlace(armour.GetTransform());
    mech.Reset();
    // A return in progress finishes from the kept place; the scene's own end needs no return.
    if (current == State::InMech && player.IsAlive()) {
        SwapOut();
    }
}

void MechSwap::KeepReturnPlace(const platform::Transform& place) {
    returnPosition = place.Position();
    returnRotation = place.Rotation();
}

void MechSwap::HandTo(Character& body) {
    if (JoystickController* hub = JoystickController::Instance()) {
        hub->SetPlayer(dynamic_cast<PlayerCharacter*>(&body));
    }
    if (bodyChanged) {
        bodyChanged(body);
    }
}

void MechSwap::SwapIn() {
    PlayerCharacter* body = player.Get();
    if (body == nullptr) {
        current = State::Player;
        return;
    }
    platform::Transform& placement = body->GetTransform();
    AlternativeCharacter* spawned = CustomMathf::Spawn<AlternativeCharacter>(
        ResourceMgr::GetIngameSkill(kMechTemplate), placement.Position(), placement.Rotation());
    if (spawned == nullptr) {
        platform::Log::Errorf("MechSwap: template \"{}\" has no AlternativeCharacter", kMechTemplate);
        current = State::Player;
        return;
    }
    mech = spawned;
    // The mech is armed before HandTo announces it, so the hub and the listeners meet a body that
    // has its weapon.
    spawned->SetTargetPlayerCharacter(*body);
    HandTo(*spawned);
    // placement is the body's live transform, so it must be read before the move to kParking;
    // otherwise a lost mech would send the player back to the parking spot.
    KeepReturnPlace(placement);
    placement.SetPosition(kParking);
    current = State::InMech;
}

void MechSwap::SwapOut() {
    PlayerCharacter* body = player.Get();
    AlternativeCharacter* armour = mech.Get();
    if (armour != nullptr) {
        // A living mech overrides the place kept at swap-in; without one the kept place stands.
        KeepReturnPlace(armour->GetTransform());
    }
    if (body != nullptr) {
        body->GetTransform().SetPositionAndRotation(returnPosition, returnRotation);
        HandTo(*body);
    }
    if (armour != nullptr) {
        // Destroyed after HandTo, when input and listeners have already moved to the player.
        platform::Object::Destroy(&armour->GetGameObject());
    }
    mech.Reset();
    current = State::Player;
}

platform::Routine MechSwap::SwapInProcess() {
    PlayerCharacter* body = player.Get();
    body->isInvincible.Hold(HeldFlag::Reason::MechSwap);
    platform::GameObject* effect = FollowingEffect::SpawnOnGround(kChangeEffect, body->GetTransform());
    const platform::Ref<platform::GameObject> effectRef(effect);
    co_await platform::WaitForSeconds{kSwapInWait};
    SwapIn();
    if (PlayerCharacter* still = player.Get()) {
        // Released even when SwapIn failed, so the hold does not outlast the transition.
        still->isInvincible.Release(HeldFlag::Reason::MechSwap);
    }
    if (AlternativeCharacter* armour = mech.Get()) {
        // The player's body is parked by now, so the effect has to follow the mech to stay in
        // view.
        FollowingEffect::Retarget(effectRef.Get(), armour->GetTransform());
        EnemyFeed::SetEnemyExplosion(kSwapInPush, armour->GetTransform().Position(), kPushRadius);
    }
}

platform::Routine MechSwap::SwapOutProcess() {
    // Cleared before the wait, so the state already reads as over while the crash effect plays.
    GameDataMgr::ingameData.playerInfo.isRevivalMiniGunState = false;
    if (PlayerCharacter* body = player.Get()) {
        body->isInvincible.Hold(HeldFlag::Reason::MechSwap);
    }
    platform::GameObject* effect = nullptr;
    if (AlternativeCharacter* armour = mech.Get()) {
        effect = FollowingEffect::SpawnOnGround(kCrashEffect, armour->GetTransform());
    }
    const platform::Ref<platform::GameObject> effectRef(effect);
    co_await platform::WaitForSeconds{kSwapOutWait};
    SwapOut();
    if (PlayerCharacter* still = player.Get()) {
        still->isInvincible.Release(HeldFlag::Reason::MechSwap);
        // The effect was following the mech that SwapOut has just destroyed; the body now stands
        // in its place, which is also the centre of the push.
        FollowingEffect::Retarget(effectRef.Get(), still->GetTransform());
        platform::UISoundPlayer::Play(ResourceMgr::GetSound(kBurstSound));
        EnemyFeed::SetEnemyExplosion(kSwapOutPush, still->GetTransform().Position(), kPushRadius);
    }
}

}  // namespace game
