#pragma once

#include <functional>

namespace game {

struct AbilityBind;

// What the in-run ability manager shows through the in-game HUD, which lives a layer up. The HUD
// fills the slots while it exists; an empty slot shows nothing, the pause panel counts as closed,
// the skill is ready and the resume countdown as finished at once.
struct AbilityOfferView {
    // Card i shows the bind; none hides the card.
    static inline std::function<void(int index, const AbilityBind* bind)> setCase;
    static inline std::function<void(int level)> setLevel;
    static inline std::function<bool()> isOptionState;
    static inline std::function<float()> skillCoolTime;
    // The resume countdown overlay: shown from 3, or hidden; and whether it has restarted the game.
    static inline std::function<void(bool show)> showCountdown;
    static inline std::function<bool()> isCountdownDone;

    static void         Clear();
};

}  // namespace game
