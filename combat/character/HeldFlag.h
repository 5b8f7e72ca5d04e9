#pragma once

#include <cstdint>

namespace game {

// A character state several routines may want at once (invincible, uncontrollable). Each holder
// takes it for its own reason and lets go of that reason only, so a knock-back's get-up cannot
// end a revival's protection, nor a swap's end the heavy armour's. Reads as a bool.
class HeldFlag {
public:
    enum class Reason : std::uint8_t { Knockback, Revival, MechSwap, HeavyArmour, Mech };

    void                Hold(Reason reason) { reasons |= Bit(reason); }
    void                Release(Reason reason) { reasons &= ~Bit(reason); }
    void                Set(Reason reason, bool held) { held ? Hold(reason) : Release(reason); }
    // A character made afresh holds nothing.
    void                Clear() { reasons = 0; }
    bool                IsHeldFor(Reason reason) const { return (reasons & Bit(reason)) != 0; }

                        operator bool() const { return reasons != 0; }

private:
    static constexpr std::uint32_t Bit(Reason reason) { return 1u << static_cast<unsigned>(reason); }

    std::uint32_t       reasons = 0;
};

}  // namespace game
