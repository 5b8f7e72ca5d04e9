/*
 * Breaks table text down in stages: text into lines, a line into cells, and a cell into a number.
 * Lines and uncut pieces are views into the caller's text, which must outlive them, while finished
 * cells are own strings. Number parsing is strict, so a cell converts completely or gives none.
 */
#include "foundation/table/CsvLine.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A leading '+' is allowed by the table format; from_chars does not take it.
std::string_view WithoutPlus(std::string_view text) {
    // The second character is checked so that "+-5" keeps its plus and fails, instead of passing
    // as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

// Steps 3 and 4 of the cell rule: "" becomes ", then one quote at each end goes.
std::string UnquoteCell(std::string_view piece) {
    std::string cell;
    cell.reserve(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
        cell.push_back(piece[i]);
        // Skipping the second quote of a pair makes "a ""b""" come out as a "b" once the outer
        // quotes are gone.
        if (piece[i] == '"' && i + 1 < piece.size() && piece[i + 1] == '"') {
            ++i;
        }
    }
    if (!cell.empty() && cell.front() == '"') {
        cell.erase(cell.begin());
    }
    // Emptiness is tested again because a piece of just "" shrinks to one quote, which the step
    // above has already removed.
    if (!cell.empty() && cell.back() == '"') {
        cell.pop_back();
    }
    return cell;
}

}  // namespace

std::vector<std::string_view> CsvLine::SplitLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF is stepped over as one break; otherwise it would add an empty line. Two breaks in
        // a row do keep the empty line between them.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> CsvLine::SplitCells(std::string_view line, bool includeEmpty, std::string_view defaultValue) {
    // A comma separates when an even number of quotes follows it on the line; counting what is
    // left to the right keeps the rule exact for unbalanced lines too.
    std::size_t quotesAfter = 0;
    for (const char c : line) {
        quotesAfter += c == '"' ? 1 : 0;
    }
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In a,"b,c",d the commas have 2, 1 and 0 quotes after them, so only the middle one stays
        // inside its cell.
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            pieces.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last comma is always a piece, so "a," gives two cells, the second empty.
    pieces.push_back(line.substr(start));

    std::vector<std::string> cells;
    // Only a truly empty line is dropped; a line holding just "" still gives one cell.
    if (!includeEmpty && pieces.size() == 1 && pieces.front().empty()) {
        return cells;
    }
    cells.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        std::string cell = UnquoteCell(piece);
        // Tested after unquoting, so a quoted empty cell takes the default too, while a cell of
        // blanks does not.
        if (cell.empty()) {
            cell = defaultValue;
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::optional<int> CsvLine::ParseInt(std::string_view text) {
    text = WithoutPlus(TrimBlanks(text));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end test is what rejects
    // "12a" and "1.5". A number too large for int sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> CsvLine::ParseFloat(std::string_view text) {
    text = WithoutPlus(TrimBlanks(text));
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan"; the isfinite test keeps them out of the tables.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace game
