#pragma once

#include <functional>

namespace platform {
class GameObject;
}

namespace game {

struct PetInfo;

// What the combat layer asks of the pet, whose behaviour lives a layer up (stage). The pet's
// component fills these while it is built; an empty slot leaves the pet as a plain body whose
// ability levels read 0 and ignore changes.
struct PetLinks {
    // The pet takes its abilities from its record.
    static inline std::function<void(platform::GameObject& pet, const PetInfo& info)> setAbility;
    // The level of one of the pet's ability slots, and a new level for it.
    static inline std::function<int(const platform::GameObject& pet, int list, int slot)> getLevel;
    static inline std::function<void(platform::GameObject& pet, int list, int slot, int level)> setLevel;

    static void         Clear();
};

}  // namespace game
