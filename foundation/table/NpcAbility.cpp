/*
 * Builds an enemy record from a table row and computes its stats on demand; the getters answer 0
 * for a stat the row does not reach.
 */
#include "foundation/table/NpcAbility.h"

#include "foundation/table/TableRow.h"

namespace game {

float NpcAbility::GetAbilityLevel(LevelValue value) const {
    const auto index = static_cast<std::size_t>(value);
    if (index >= abilityLevel.size()) {
        return 0.0f;
    }
    const AbilityLevel& pair = abilityLevel[index];
    // The pair {100, 20} at level 3 gives 160. The level is read on each call, so a change to it
    // shows at once.
    return pair.defaultValue + pair.levelValue * static_cast<float>(level);
}

float NpcAbility::GetAbilityOther(OtherValue value) const {
    const auto index = static_cast<std::size_t>(value);
    return index < abilityOther.size() ? abilityOther[index] : 0.0f;
}

NpcAbility NpcAbility::FromRow(const TableRow& row) {
    row.Require(7);
    NpcAbility ability;
    ability.Id = row.Text(0);
    ability.nameId = row.Text(1);
    ability.modalName = row.Text(2);
    ability.npcClass = row.Int(3);
    ability.petOrder = row.Int(4);
    const std::vector<float> pairs = row.FloatList(5);
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        // A last value without a partner gets 0 growth: 10, 2, 5 becomes {10, 2} and {5, 0}.
        ability.abilityLevel.push_back({pairs[i], i + 1 < pairs.size() ? pairs[i + 1] : 0.0f});
    }
    ability.abilityOther = row.FloatList(6, "0");
    return ability;
}

}  // namespace game
