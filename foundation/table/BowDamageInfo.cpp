/*
 * Loads bow damage one line at a time: the first cell selects an array through ArrayNamed, and the
 * remaining cells replace its contents.
 */
#include "foundation/table/BowDamageInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

// Matching is exact and case-sensitive, including the spelling "critcal"; null means no such
// array.
std::vector<int>* BowDamageInfo::ArrayNamed(std::string_view name) {
    if (name == "critcal") {
        return &criticalBow;
    }
    if (name == "multi") {
        return &multishotBow;
    }
    if (name == "bomber") {
        return &bomberBow;
    }
    if (name == "pierce") {
        return &pierceBow;
    }
    return nullptr;
}

void BowDamageInfo::ReadLine(const TableRow& row) {
    std::vector<int>* const target = ArrayNamed(row.Text(0));
    if (target == nullptr) {
        return;
    }
    // Filled separately and then moved in, so a repeated name replaces the earlier numbers instead
    // of appending.
    std::vector<int> damages;
    damages.reserve(row.Size() - 1);
    for (std::size_t column = 1; column < row.Size(); ++column) {
        damages.push_back(row.Int(column));
    }
    *target = std::move(damages);
}

}  // namespace game
