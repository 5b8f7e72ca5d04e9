#pragma once

namespace game {

// The four-digit number that names one ability slot of one owner: thousands digit the owner,
// hundreds digit the list (1 innate, anything else public), last two digits the slot.
class AbilityCode {
public:
    static constexpr int kWeapon = 1;
    static constexpr int kCharacter = 2;
    static constexpr int kPet = 3;
    static constexpr int kSkillLevel = 4;
    static constexpr int kInnateList = 1;

    // Who a chosen level is sent to.
    enum class Receiver { Nobody, PlayerCharacter, Pet };

    static AbilityCode  Decode(int code);
    // 1000-2999 and 4000-4999 go to the player character, 3000-3999 to the pet.
    static Receiver     RouteOf(int code);

    int                 owner = 0;
    int                 list = 0;
    int                 slot = 0;

    bool                IsInnate() const { return list == kInnateList; }
};

}  // namespace game
