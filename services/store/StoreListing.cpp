/*
 * Finds a product in the JSON page at kPath and turns its entry into the title, price text and
 * currency code that billing works with. Of gets the raw entry from ListedEntry, reads its fields
 * through Text and puts the pack's crystal amount into the localised title. Nothing is kept
 * between calls, so each lookup loads and parses the page again.
 */
#include "services/store/StoreListing.h"

#include "foundation/table/TableMgr.h"
#include "platform/assets/Json.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/text/TextFormat.h"

#include <string>

namespace game {
namespace {

// A field that is absent or not a string reads as empty, so get is never asked for the wrong type.
std::string Text(const platform::Json& entry, const char* field) {
    const auto found = entry.find(field);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<platform::Json> ListedEntry(std::string_view productId) {
    const std::optional<std::string> text = platform::Resources::LoadText(StoreListing::kPath);
    if (!text) {
        platform::Log::Errorf("Store listing '{}' is missing; the store lists no titles or prices", StoreListing::kPath);
        return std::nullopt;
    }
    const std::optional<platform::Json> page = platform::ParseJson(*text, StoreListing::kPath);
    // This points into page, a local, so the matching entry has to leave the function as a copy.
    const platform::Json* products = page && page->is_object() && page->contains("products") ? &(*page)["products"] : nullptr;
    if (products == nullptr || !products->is_array()) {
        platform::Log::Errorf("Store listing '{}' has no product list", StoreListing::kPath);
        return std::nullopt;
    }
    for (const platform::Json& entry : *products) {
        if (entry.is_object() && Text(entry, "id") == productId) {
            return entry;
        }
    }
    platform::Log::Warningf("Store listing: '{}' is not listed", productId);
    return std::nullopt;
}

}  // namespace

std::optional<platform::Billing::ProductMetadata> StoreListing::Of(std::string_view productId) {
    const std::optional<platform::Json> entry = ListedEntry(productId);
    if (!entry) {
        return std::nullopt;
    }
    const CashInfo* pack = TableMgr::GetCashInfo(GoodsType::Crystal, productId);
    const std::string& title = TableMgr::LocalizeString(Text(*entry, "title"));
    platform::Billing::ProductMetadata listing;
    // Without a cash-table row the amount is 0, and the listing is still returned.
    listing.localizedTitle = platform::TextFormat::Format(title, pack != nullptr ? pack->value : 0);
    listing.localizedPriceString = Text(*entry, "price");
    listing.isoCurrencyCode = Text(*entry, "currency");
    return listing;
}

}  // namespace game
