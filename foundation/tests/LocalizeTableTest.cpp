#include "platform/assets/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Checks the shipped localisation texts of every language against the English table. The table
// reader is not on this branch yet, so the line format is split here by its own rules.
namespace game {
namespace {

constexpr std::array<std::string_view, 16> kLanguageCodes = {
    "KR", "EN", "JP", "ZH-HANS", "ZH-HANT", "GE", "IT", "ES",
    "FR", "IN", "PT-BR", "VI", "TR", "TH", "RU", "HI"};

// Keys the screens pass in; each must have a text.
constexpr std::array<std::string_view, 44> kScreenKeys = {
    "6Ozg", "twHJ", "h4rS", "coE3", "BT5n", "IyjU", "OI2A", "nwCH", "adCH", "RtCC", "TNpg",
    "LjTH", "kIKj", "R30q", "BgMG", "bshn", "uL4y", "Hdbr", "iIcv", "tvyq", "EPjS", "ljWq",
    "dhOj", "mcqy", "myBV", "YsiN", "LI5i", "OUXL", "w4ma", "dFYN", "lwOe", "shAR", "shGC",
    "deGC", "deEX", "Qzv5", "h07b", "ndQn", "kpRR", "gmQN", "gmQY", "aI6Q", "PKD6", "xbjt"};

// Lines end with LF, CR or both; a break at the very end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) {
        lines.push_back(current);
    }
    return lines;
}

// A comma separates when an even number of quotes follows it; then doubled quotes become one
// and one quote is taken off each end.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::size_t> quotesAfter(line.size() + 1, 0);
    for (std::size_t i = line.size(); i-- > 0;) {
        quotesAfter[i] = quotesAfter[i + 1] + (line[i] == '"' ? 1 : 0);
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || (line[i] == ',' && quotesAfter[i + 1] % 2 == 0)) {
            pieces.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    for (std::string& piece : pieces) {
        std::string unquoted;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            unquoted.push_back(piece[i]);
            if (piece[i] == '"' && i + 1 < piece.size() && piece[i + 1] == '"') {
                ++i;
            }
        }
        if (!unquoted.empty() && unquoted.front() == '"') {
            unquoted.erase(0, 1);
        }
        if (!unquoted.empty() && unquoted.back() == '"') {
            unquoted.pop_back();
        }
        piece = unquoted;
    }
    return pieces;
}

// The first escape the table reader would refuse: a backslash before a letter, digit or
// underscore that names no sequence, or a \x, \u or \c without what must follow.
std::optional<std::string> BadEscape(const std::string& text) {
    const auto hexDigits = [&](std::size_t at, std::size_t count) {
        if (at + count > text.size()) {
            return false;
        }
        return std::all_of(text.begin() + at, text.begin() + at + count,
                           [](unsigned char c) { return std::isxdigit(c) != 0; });
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            continue;
        }
        if (i + 1 == text.size()) {
            return std::string("\\ at the end");
        }
        const char next = text[i + 1];
        const std::string sequence = text.substr(i, 2);
        if (std::string_view("nrtfvabe").find(next) != std::string_view::npos || (next >= '0' && next <= '7')) {
            ++i;
        } else if (next == 'x' || next == 'u') {
            if (!hexDigits(i + 2, next == 'x' ? 2 : 4)) {
                return sequence;
            }
            ++i;
        } else if (next == 'c') {
            if (i + 2 >= text.size() || std::isalpha(static_cast<unsigned char>(text[i + 2])) == 0) {
                return sequence;
            }
            i += 2;
        } else if (std::isalnum(static_cast<unsigned char>(next)) != 0 || next == '_') {
            return sequence;
        } else {
            ++i;
        }
    }
    return std::nullopt;
}

std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

using Table = std::map<std::string, std::string>;

// Reads one language's table, reporting every broken line; the keys that did read come back.
Table LoadTable(std::string_view code) {
    const std::string path = "Table/Localize/LocalizeTable_" + std::string(code);
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    EXPECT_TRUE(text.has_value()) << path;
    Table table;
    if (!text) {
        return table;
    }
    const std::vector<std::string> lines = SplitLines(*text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitCells(lines[i]);
        const std::string where = path + " line " + std::to_string(i + 1);
        if (cells.size() < 2) {
            ADD_FAILURE() << where << " has " << cells.size() << " cell: " << lines[i];
            continue;
        }
        EXPECT_FALSE(cells[0].empty()) << where;
        EXPECT_FALSE(cells[1].empty()) << where << " key " << cells[0];
        if (const std::optional<std::string> bad = BadEscape(cells[1])) {
            ADD_FAILURE() << where << " key " << cells[0] << ": escape " << *bad << " stops the table";
        }
        EXPECT_TRUE(table.emplace(cells[0], cells[1]).second) << where << " repeats key " << cells[0];
    }
    return table;
}

TEST(LocalizeTableSplitter, FollowsTheTableLineFormat) {
    const struct {
        std::string              line;
        std::vector<std::string> cells;
    } cases[] = {
        {"ab,\"x, y\",c", {"ab", "x, y", "c"}},
        {"k,\"say \"\"hi\"\"\"", {"k", "say \"hi\""}},
        {"", {""}},
        {"k,", {"k", ""}},
        {"k,\" h\"", {"k", " h"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitCells(c.line), c.cells) << c.line;
    }
    EXPECT_EQ(SplitLines("a\r\nb\rc\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(BadEscape("line\\nbreak \\\\ \\x41 \\u00e9 \\cA \\101 \\{"), std::nullopt);
    EXPECT_EQ(BadEscape("bad \\q"), "\\q");
    EXPECT_EQ(BadEscape("short \\x4"), "\\x");
}

TEST(LocalizeTables, EveryScreenKeyHasAnEnglishText) {
    const Table english = LoadTable("EN");
    for (const std::string_view key : kScreenKeys) {
        EXPECT_TRUE(english.contains(std::string(key))) << key;
    }
}

TEST(LocalizeTables, EveryLanguageHasEveryEnglishKeyWithTheSamePlaceholdersMarkupAndBreaks) {
    const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    const std::regex colourTag(R"(\[([0-9a-fA-F]{6}|-)\])");
    const std::regex lineBreak(R"(\\n)");
    const Table english = LoadTable("EN");
    ASSERT_FALSE(english.empty());
    for (const std::string_view code : kLanguageCodes) {
        const Table table = LoadTable(code);
        std::size_t sameAsEnglish = 0;
        for (const auto& [key, englishText] : english) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << code << " lacks key " << key;
                continue;
            }
            const std::string& text = found->second;
            EXPECT_EQ(Matches(text, placeholder), Matches(englishText, placeholder)) << code << " " << key << ": " << text;
            EXPECT_EQ(Matches(text, colourTag), Matches(englishText, colourTag)) << code << " " << key << ": " << text;
            EXPECT_EQ(Matches(text, lineBreak).size(), Matches(englishText, lineBreak).size()) << code << " " << key << ": " << text;
            sameAsEnglish += text == englishText ? 1 : 0;
        }
        for (const auto& [key, text] : table) {
            EXPECT_TRUE(english.contains(key)) << code << " has key " << key << " that English lacks";
        }
        if (code != "EN") {
            // Loanwords ("Minigun", "Lobby") may match; a copied table would match nearly all.
            EXPECT_LT(sameAsEnglish * 10, english.size()) << code << " reads like a copy of English";
        }
    }
}

}  // namespace
}  // namespace game
