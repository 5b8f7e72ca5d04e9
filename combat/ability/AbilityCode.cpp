/*
 * Splits an ability number into owner, list and slot, and picks its receiver.
 */
#include "combat/ability/AbilityCode.h"

namespace game {

AbilityCode AbilityCode::Decode(int code) {
    AbilityCode decoded;
    decoded.owner = code / 1000;
    // For 3205, 32 minus 30 leaves list 2, with owner 3 and slot 5.
    decoded.list = code / 100 - decoded.owner * 10;
    decoded.slot = code % 100;
    return decoded;
}

AbilityCode::Receiver AbilityCode::RouteOf(int code) {
    if ((code >= 1000 && code <= 2999) || (code >= 4000 && code <= 4999)) {
        return Receiver::PlayerCharacter;
    }
    if (code >= 3000 && code <= 3999) {
        return Receiver::Pet;
    }
    return Receiver::Nobody;
}

}  // namespace game
