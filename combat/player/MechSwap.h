#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

#include <functional>

namespace game {

class AlternativeCharacter;
class Character;
class PlayerCharacter;

// Swaps the player into the heavy-armour mech and back, with or without the transition effects.
// One swap at a time: a request while a swap runs, a swap-in while in the mech and a return
// outside it are refused. The player manager's ChangeMinigun and ChangeReturn come here, and so
// does the mech's own end, so the player is never left parked outside the arena.
class MechSwap : public SingletonComponent<MechSwap> {
public:
    enum class State { Player, SwappingIn, InMech, SwappingOut };

    static constexpr const char* kMechTemplate = "HeavyGunner";
    static constexpr const char* kChangeEffect = "FX_Player_HeavyArmor_Change";
    static constexpr const char* kCrashEffect = "FX_Player_HeavyArmor_Crash";
    static constexpr const char* kBurstSound = "Ingame_burst";
    static constexpr float kSwapInWait = 0.8f;
    static constexpr float kSwapOutWait = 0.36f;
    static constexpr float kSwapInPush = 30.0f;
    static constexpr float kSwapOutPush = 60.0f;
    static constexpr float kPushRadius = 10.0f;
    static constexpr platform::Vector3 kParking{-999.0f, 0.0f, 999.0f};

    // The stage's answer to a change of the body in play: enemies target it, the pet follows it.
    static inline std::function<void(Character& body)> bodyChanged;

    // False when refused.
    bool                ChangeMinigun(PlayerCharacter& player, bool isEffect);
    bool                ChangeReturn(bool isEffect);
    // The mech's own end hands the player back whoever owns the swap: a dead mech returns with
    // the transition, a mech whose object goes away at once, where it was last.
    void                MechDied(AlternativeCharacter& armour);
    void                MechDestroyed(AlternativeCharacter& armour);

    State               state() const { return current; }
    bool                IsSwapping() const { return current == State::SwappingIn || current == State::SwappingOut; }
    AlternativeCharacter* alternativeCharacter() const { return mech.Get(); }
    PlayerCharacter*    playerCharacter() const { return player.Get(); }

    bool                WantsUpdate() const override { return false; }

private:
    void                SwapIn();
    void                SwapOut();
    void                HandTo(Character& body);
    void                KeepReturnPlace(const platform::Transform& place);
    platform::Routine   SwapInProcess();
    platform::Routine   SwapOutProcess();

    State               current = State::Player;
    platform::Ref<PlayerCharacter> player;
    platform::Ref<AlternativeCharacter> mech;
    // Where the body comes back when no mech is left to take the place of: where it stood before
    // the swap, or where a lost mech was last.
    platform::Vector3   returnPosition;
    platform::Quaternion returnRotation;
};

}  // namespace game
