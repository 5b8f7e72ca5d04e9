#pragma once

#include <string_view>
#include <vector>

namespace game {

class TableRow;

// "BowDamageTable" (after its header line): the bow's damage per damage level, one array per
// arrow kind. A line's name cell picks the array; element i holds cell i + 1. Each array holds
// the line's numbers only: a padding 0 at the end would be a top level that deals nothing.
struct BowDamageInfo {
    std::vector<int>    criticalBow;        // "critcal"
    std::vector<int>    multishotBow;       // "multi"
    std::vector<int>    bomberBow;          // "bomber"
    std::vector<int>    pierceBow;          // "pierce"

    // Fills the array the line names; a line with another name changes nothing.
    void                ReadLine(const TableRow& row);

private:
    std::vector<int>*   ArrayNamed(std::string_view name);
};

}  // namespace game
