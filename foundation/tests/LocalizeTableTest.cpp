/*
 * Reads whole localisation tables and reports faults as test failures without stopping at the
 * first. LoadTable turns one language's asset into a map from key to raw text; Matches collects
 * regex hits so that two texts can be compared by their contents. One test looks the screen keys
 * up in the English map, the other compares each listed language with English in both directions.
 * The tests share no state, since each loads its own tables.
 */
#include "foundation/table/CsvLine.h"
#include "foundation/table/EscapeResolver.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/Resources.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Checks the shipped localisation texts of every language against the English table, line by
// line with the table reader's own splitter and escape rules, so a broken line is named.
namespace game {
namespace {

// Keys the screens pass in; each must have a text.
constexpr std::array<std::string_view, 44> kScreenKeys = {
    "6Ozg", "twHJ", "h4rS", "coE3", "BT5n", "IyjU", "OI2A", "nwCH", "adCH", "RtCC", "TNpg",
    "LjTH", "kIKj", "R30q", "BgMG", "bshn", "uL4y", "Hdbr", "iIcv", "tvyq", "EPjS", "ljWq",
    "dhOj", "mcqy", "myBV", "YsiN", "LI5i", "OUXL", "w4ma", "dFYN", "lwOe", "shAR", "shGC",
    "deGC", "deEX", "Qzv5", "h07b", "ndQn", "kpRR", "gmQN", "gmQY", "aI6Q", "PKD6", "xbjt"};

// A multiset ignores order but keeps repeats: a translation may turn "{0} of {1}" into "{1}: {0}",
// while "{0} {0}" and "{0}" still differ.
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
    // EXPECT_TRUE does not leave the function, so a missing asset has to return here, before the
    // empty optional is dereferenced.
    if (!text) {
        return table;
    }
    // These are views that own no characters, so text has to outlive the loop.
    const std::vector<std::string_view> lines = CsvLine::SplitLines(*text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> cells = CsvLine::SplitCells(lines[i], true, "");
        const std::string where = path + " line " + std::to_string(i + 1);
        // A row needs a key and a text; skipping a shorter one keeps cells[1] in range.
        if (cells.size() < 2) {
            ADD_FAILURE() << where << " has " << cells.size() << " cell: " << lines[i];
            continue;
        }
        EXPECT_FALSE(cells[0].empty()) << where;
        EXPECT_FALSE(cells[1].empty()) << where << " key " << cells[0];
        EXPECT_TRUE(EscapeResolver::Resolve(cells[1]).has_value()) << where << " key " << cells[0]
                                                                    << ": a bad escape stops the table";
        // On a repeated key emplace returns false and keeps the first text, which is the one later
        // comparisons see.
        EXPECT_TRUE(table.emplace(cells[0], cells[1]).second) << where << " repeats key " << cells[0];
    }
    return table;
}

TEST(LocalizeTables, EveryScreenKeyHasAnEnglishText) {
    const Table english = LoadTable("EN");
    for (const std::string_view key : kScreenKeys) {
        EXPECT_TRUE(english.contains(std::string(key))) << key;
    }
}

TEST(LocalizeTables, EveryLanguageHasEveryEnglishKeyWithTheSamePlaceholdersMarkupAndBreaks) {
    // The format part belongs to the match, so "{0:N0}" and "{0}" count as different placeholders.
    const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    const std::regex colourTag(R"(\[([0-9a-fA-F]{6}|-)\])");
    // This matches a backslash followed by the letter n, because the map holds the texts before
    // their escapes are resolved.
    const std::regex lineBreak(R"(\\n)");
    const Table english = LoadTable("EN");
    // With an empty English table the key loop below would compare nothing.
    ASSERT_FALSE(english.empty());
    for (const std::string_view code : TableMgr::localizeCode) {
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
