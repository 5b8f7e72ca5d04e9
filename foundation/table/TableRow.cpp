/*
 * Turns the text cells of one table line into typed values. Int, Float and FloatList fetch the
 * cell through Text, which checks the column, and pass it to the static conversions with a "column
 * N" label, so the TableError names both the place and the text that did not convert.
 */
#include "foundation/table/TableRow.h"

#include "foundation/table/CsvLine.h"
#include "foundation/table/TableError.h"

#include <fmt/format.h>

namespace game {

const std::string& TableRow::Text(std::size_t column) const {
    // With 7 cells the last valid column is 6.
    if (column >= node.size()) {
        throw TableError(fmt::format("column {} missing ({} cells)", column, node.size()));
    }
    return node[column];
}

int TableRow::Int(std::size_t column) const {
    return ToInt(Text(column), fmt::format("column {}", column));
}

float TableRow::Float(std::size_t column) const {
    return ToFloat(Text(column), fmt::format("column {}", column));
}

std::vector<std::string> TableRow::TextList(std::size_t column) const {
    return CsvLine::SplitCells(Text(column), false, "");
}

std::vector<float> TableRow::FloatList(std::size_t column, std::string_view elementDefault) const {
    return ToFloats(Text(column), elementDefault, fmt::format("column {}", column));
}

void TableRow::Require(std::size_t count) const {
    // More cells than asked for are accepted: for a count of 7, 8 cells pass and 6 raise "6 cells,
    // 7 needed".
    if (node.size() < count) {
        throw TableError(fmt::format("{} cells, {} needed", node.size(), count));
    }
}

int TableRow::ToInt(std::string_view text, std::string_view what) {
    if (const std::optional<int> value = CsvLine::ParseInt(text)) {
        return *value;
    }
    throw TableError(fmt::format("{} '{}' is not an integer", what, text));
}

float TableRow::ToFloat(std::string_view text, std::string_view what) {
    if (const std::optional<float> value = CsvLine::ParseFloat(text)) {
        return *value;
    }
    throw TableError(fmt::format("{} '{}' is not a number", what, text));
}

std::vector<float> TableRow::ToFloats(std::string_view list, std::string_view elementDefault, std::string_view what) {
    std::vector<float> values;
    // One bad element ends the whole list; the values before it are lost.
    for (const std::string& element : CsvLine::SplitCells(list, false, elementDefault)) {
        values.push_back(ToFloat(element, what));
    }
    return values;
}

}  // namespace game
