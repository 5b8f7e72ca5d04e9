#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// A crystal pack's store price as the shop shows it: the store's localised price text split into
// its currency part and its number part, and the ISO 4217 code. The cash shop's rows read it as
// CashItem's PriceInfo; the purchase manager fills the table once the store is up.
struct PriceInfo {
    std::string         strCurrency;          // first run of neither punctuation nor digits: "₩", "US$ "
    std::string         strPrice;             // first run of punctuation and digits: "1,200"
    std::string         strCurrencyCode;      // as the store gives it: "KRW"

                        PriceInfo() = default;
                        PriceInfo(std::string_view localizedPriceString, std::string_view isoCurrencyCode);

    // Product id -> its price, for the whole process.
    static inline std::map<std::string, PriceInfo, std::less<>> priceInfos;
};

}  // namespace game
