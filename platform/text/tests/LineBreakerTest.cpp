/*
 * Checks where LineBreaker lets a text wrap and where its character clusters end, for several
 * scripts. Offsets are turned into pieces of text first, so a failed case shows readable strings
 * instead of numbers.
 */
#include "platform/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

// The pieces of a text between its break opportunities.
std::vector<std::string> Pieces(const std::string& text, const std::vector<std::size_t>& ends) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        // Each end is a byte offset and the start of the next piece: ends 3 and 6 cut "Go to "
        // into "Go " and "to ". Text after the last end is dropped, so a missing final offset
        // makes the comparison fail.
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

struct BreakCase {
    const char*              text;
    std::vector<std::string> pieces;
    // Printed when the case fails.
    const char*              why;
};

class LineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, FollowTheScriptsRules) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(Pieces(c.text, LineBreaker::BreakOpportunities(c.text)), c.pieces) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, LineBreaks, testing::Values(
    BreakCase{"COUPON", {"COUPON"}, "a word is never broken"},
    BreakCase{"Go to the shop?", {"Go ", "to ", "the ", "shop?"}, "spaces stay with the word before them"},
    BreakCase{"ゲームを終了しますか。はい", {"ゲー", "ム", "を", "終", "了", "し", "ま", "す", "か。", "は", "い"},
              "Japanese breaks between characters, never before 。 or a long vowel mark"},
    BreakCase{"「はい」です", {"「は", "い」", "で", "す"}, "an opening bracket holds to what follows, a closing one to what precedes"},
    BreakCase{"ยินดีต้อนรับ", {"ยินดี", "ต้อนรับ"}, "Thai has no spaces: its words come from a dictionary"},
    BreakCase{"खेल छोड़ें?", {"खेल ", "छोड़ें?"}, "Hindi breaks at spaces only, never inside a cluster"},
    BreakCase{"", {}, "an empty text has no breaks"}));

TEST(LineBreakerClusters, EndWhereAReaderSeesACharacterEnd) {
    const std::string hindi = "कि";   // a consonant and its vowel sign read as one
    // The single end is the whole byte length, so no offset may fall between the consonant and its
    // sign.
    EXPECT_EQ(LineBreaker::ClusterEnds(hindi), std::vector<std::size_t>{hindi.size()});
    const std::string latin = "Ab";
    EXPECT_EQ(LineBreaker::ClusterEnds(latin), (std::vector<std::size_t>{1, 2}));
}

}  // namespace
}  // namespace platform
