/*
 * Checks how PriceInfo splits a store's price text into a currency part and a number part, one
 * table row for each kind of text. The currency code handed in must come back unchanged.
 */
#include "services/store/PriceInfo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game {
namespace {

struct SplitCase {
    const char*         why;
    std::string         priceText;
    std::string         currency;
    std::string         price;
};

// GoogleTest finds this by argument type and prints the row's name instead of its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.why;
}

class PriceInfoSplit : public ::testing::TestWithParam<SplitCase> {};

// The first run of neither punctuation nor digits is the currency; the first run of punctuation
// and digits the price.
TEST_P(PriceInfoSplit, SplitsThePriceText) {
    const SplitCase& c = GetParam();
    const PriceInfo info(c.priceText, "XXX");
    EXPECT_EQ(info.strCurrency, c.currency) << c.why;
    EXPECT_EQ(info.strPrice, c.price) << c.why;
    EXPECT_EQ(info.strCurrencyCode, "XXX");
}

// A space is neither punctuation nor digit, so it stays with the currency: "US$ 4.99" gives "US$ "
// and "4.99". The broken byte is a literal of its own because the hex escape would otherwise take
// in the digits after it.
INSTANTIATE_TEST_SUITE_P(Texts, PriceInfoSplit, ::testing::Values(
    SplitCase{"won sign and grouped digits", "₩1,200", "₩", "1,200"},
    SplitCase{"dollar sign and decimals", "$0.99", "$", "0.99"},
    SplitCase{"letters and a space before", "US$ 4.99", "US$ ", "4.99"},
    SplitCase{"sign after the number", "1.200,00 €", " €", "1.200,00"},
    SplitCase{"only the first run of each counts", "€1 or €2", "€", "1"},
    SplitCase{"full-width digits are digits", "￥１２０", "￥", "１２０"},
    SplitCase{"no number", "Free", "Free", ""},
    SplitCase{"no currency", "1,200", "", "1,200"},
    SplitCase{"empty", "", "", ""},
    SplitCase{"a broken byte is no digit", "\xff" "12", "\xff", "12"}));

}  // namespace
}  // namespace game
