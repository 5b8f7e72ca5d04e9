// The table line splitter: lines of a table text, their cells, and the cells as numbers.
#include "foundation/table/CsvLine.h"
#include "foundation/util/CustomMathf.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>

using game::CsvLine;
using game::fuzzing::Require;

namespace {

bool HasQuote(const std::string& cell) {
    return cell.find('"') != std::string::npos;
}

// Splits one line under both empty-cell settings and compares the results. Only the empty line may
// differ, giving one cell with the switch on and possibly none with it off.
void CheckCells(std::string_view line) {
    const std::vector<std::string> cells = CsvLine::SplitCells(line, true, "");
    Require(!cells.empty(), "a line gives at least one cell when empty cells count");
    const std::vector<std::string> withDefault = CsvLine::SplitCells(line, false, "0");
    Require(withDefault.size() == cells.size() || (line.empty() && withDefault.empty()),
            "the empty-cell switch changes only an empty line");
    Require(std::none_of(withDefault.begin(), withDefault.end(), [](const std::string& cell) { return cell.empty(); }),
            "an empty cell takes the default");
    // Quotes inside a cell do not survive the format's own rules; every other cell does.
    if (std::none_of(cells.begin(), cells.end(), HasQuote)) {
        Require(CsvLine::SplitCells(game::CustomMathf::StringCsvArray(cells), true, "") == cells,
                "cells written back as a line split to the same cells");
    }
    // The numbers are dropped; these calls only run the conversion over cells that may hold any
    // text.
    CsvLine::SplitCsvLine<int>(line, true, "0");
    CsvLine::SplitCsvLine<float>(line, true, "0");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::fuzzing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = game::fuzzing::AsText(data, size);
    for (const std::string_view line : CsvLine::SplitLines(text)) {
        Require(line.find_first_of("\r\n") == std::string_view::npos, "a line holds no line break");
        CheckCells(line);
    }
    // The whole input also goes in as a single number, so the parsers meet line breaks, which no
    // cell from the loop above contains.
    CsvLine::ParseInt(text);
    CsvLine::ParseFloat(text);
    return 0;
}
