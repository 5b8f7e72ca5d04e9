/*
 * Repairs a profile in place against the tables. Equipped ids go through Fallback, which swaps an
 * unknown id for a default, and the two run selections go through ClampSelection, which rebuilds a
 * list from the ids its test accepts. Each step tells whether it altered its field, and Repair
 * joins the answers into one. The steps work on separate fields, so none relies on another having
 * run.
 */
#include "lobby/ShopProfileCheck.h"

#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Sold in the shop and known to its record table.
bool Sold(BuyType type, const std::vector<std::string>& records, std::string_view id) {
    // An id with a shop entry but no record, or the reverse, counts as unknown.
    return TableMgr::GetShopBuyInfoForName(type, id) != nullptr && Contains(records, id);
}

bool KnownItem(std::string_view id) {
    return Sold(BuyType::Item, TableMgr::GetItemInfos(EItemType::Shop), id);
}

bool KnownSkill(std::string_view id) {
    return Sold(BuyType::Skill, TableMgr::GetSkills(), id);
}

// Known ids without repeats; when more than fit, the newest (last) ones stay.
bool ClampSelection(std::vector<std::string>& ids, std::size_t slots, const std::function<bool(std::string_view)>& known,
                    std::string_view what) {
    std::vector<std::string> kept;
    for (const std::string& id : ids) {
        if (!known(id)) {
            platform::Log::Warningf("Profile: saved {} '{}' is not in the tables; dropped", what, id);
        } else if (Contains(kept, id)) {
            // The first occurrence keeps its place: {a, b, a} becomes {a, b}.
            platform::Log::Warningf("Profile: saved {} '{}' is chosen twice; kept once", what, id);
        } else {
            kept.push_back(id);
        }
    }
    // Counted after unknown and repeated ids are gone, so those never push out a valid one. With 3
    // slots, {a, b, c, d} loses its first entry and leaves {b, c, d}.
    if (kept.size() > slots) {
        platform::Log::Warningf("Profile: {} saved {}s for {} slots; the newest are kept", kept.size(), what, slots);
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(slots));
    }
    // Must come before the move, which empties kept of its meaning.
    const bool changed = kept != ids;
    ids = std::move(kept);
    return changed;
}

bool Fallback(std::string& id, bool known, std::string_view fallback, std::string_view what) {
    if (known) {
        return false;
    }
    // Logged before the assignment, while id still holds the old value.
    platform::Log::Warningf("Profile: equipped {} '{}' is not in the tables; '{}' is used", what, id, fallback);
    id = std::string(fallback);
    return true;
}

}  // namespace

bool ShopProfileCheck::Repair(PlayerData& data) {
    bool changed = false;
    // The |= form evaluates its right side each time, so a repair still runs after an earlier one
    // has reported a change.
    changed |= Fallback(data.equipWeaponID, Contains(TableMgr::GetWeapons(), data.equipWeaponID),
                        PlayerData::kDefaultWeaponID, "weapon");
    changed |= Fallback(data.equipCharacterSkin,
                        TableMgr::GetShopBuyInfoForName(BuyType::Character, data.equipCharacterSkin) != nullptr,
                        PlayerData::kDefaultCharacterSkin, "character skin");
    changed |= Fallback(data.equipCharacterID,
                        Contains(TableMgr::GetCharacters(), data.equipCharacterID),
                        PlayerData::kDefaultCharacterID, "character");
    // An empty pet id passes without a lookup, so having no pet is not reported as a repair.
    const bool petKnown = data.equipPet.empty() || TableMgr::GetShopBuyInfoForName(BuyType::Pet, data.equipPet) != nullptr;
    changed |= Fallback(data.equipPet, petKnown, "", "pet");
    changed |= ClampSelection(data.selectItem, kItemSlots, KnownItem, "run item");
    changed |= ClampSelection(data.selectSkills, kSkillSlots, KnownSkill, "skill");
    return changed;
}

}  // namespace game
