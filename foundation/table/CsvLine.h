#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// One line of the comma-separated table format. A comma inside a double-quoted section does not
// split; a doubled quote stands for one quote; one quote at each end of a cell is dropped. A cell
// may hold a whole line again (a list), written quoted with its inner quotes doubled.
class CsvLine {
public:
    // The lines of a table text. A line ends with LF, CR or CR LF; a break at the very end
    // makes no extra line; a leading byte-order mark is dropped.
    static std::vector<std::string_view> SplitLines(std::string_view text);

    // The cells as texts. With includeEmpty off an empty line gives no cell; with it on, one
    // empty cell. An empty cell takes defaultValue.
    static std::vector<std::string> SplitCells(std::string_view line, bool includeEmpty, std::string_view defaultValue);

    // The cells converted to T (text, int or float); none when a cell does not convert.
    template <typename T>
    static std::optional<std::vector<T>> SplitCsvLine(std::string_view line, bool includeEmpty, std::string_view defaultValue);

    // Decimal integer, optional sign, surrounding blanks allowed.
    static std::optional<int> ParseInt(std::string_view text);
    // Decimal number with a point (exponent allowed), optional sign, surrounding blanks allowed.
    static std::optional<float> ParseFloat(std::string_view text);
};

template <typename T>
std::optional<std::vector<T>> CsvLine::SplitCsvLine(std::string_view line, bool includeEmpty, std::string_view defaultValue) {
    std::vector<std::string> cells = SplitCells(line, includeEmpty, defaultValue);
    if constexpr (std::is_same_v<T, std::string>) {
        return cells;
    } else {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "cells are texts, ints or floats");
        std::vector<T> values;
        values.reserve(cells.size());
        for (const std::string& cell : cells) {
            const std::optional<T> value = [&] {
                if constexpr (std::is_same_v<T, int>) {
                    return ParseInt(cell);
                } else {
                    return ParseFloat(cell);
                }
            }();
            if (!value) {
                return std::nullopt;
            }
            values.push_back(*value);
        }
        return values;
    }
}

}  // namespace game
