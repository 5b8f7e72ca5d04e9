/*
 * Prepares and reads ability rows in two separate steps: ResolveCells turns raw cells into plain
 * ones, and FromRow maps a row's cells to fields by position. FromRow does no resolving itself, so
 * escapes have to be dealt with before it runs.
 */
#include "foundation/table/AbilityInfo.h"

#include "foundation/table/EscapeResolver.h"
#include "foundation/table/TableError.h"
#include "foundation/table/TableRow.h"

#include <fmt/format.h>

namespace game {

std::vector<std::string> AbilityInfo::ResolveCells(const std::vector<std::string>& node) {
    std::vector<std::string> resolved;
    resolved.reserve(node.size());
    for (std::size_t column = 0; column < node.size(); ++column) {
        // One bad cell rejects the whole row; the column in the message counts from 0.
        std::optional<std::string> cell = EscapeResolver::Resolve(node[column]);
        if (!cell) {
            throw TableError(fmt::format("column {} has a bad escape sequence", column));
        }
        resolved.push_back(std::move(*cell));
    }
    return resolved;
}

AbilityInfo AbilityInfo::FromRow(const TableRow& row) {
    row.Require(8);
    AbilityInfo info;
    info.Id = row.Text(0);
    info.code = row.Int(1);
    info.nameId = row.Text(2);
    info.groupId = row.Int(3);
    // Only an empty cell means 0 here; other text goes through Int.
    info.probability = row.Text(4).empty() ? 0 : row.Int(4);
    info.iconName = row.Text(5);
    info.expId = row.Text(6);
    info.valueExpId = row.Text(7);
    return info;
}

}  // namespace game
