#include "platform/sdk/LocalBilling.h"

#include "platform/base/Log.h"
#include "platform/crypto/Uuid.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <system_error>

namespace platform {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// "₩1,200" -> 1200, "$0.99" -> 0.99: the digits and the decimal point, group separators dropped.
double PriceValue(std::string_view text) {
    std::string number;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            number += c;
        }
    }
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::string> StringField(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

LocalBilling::LocalBilling() : LocalBilling(Settings::Current(), std::nullopt) {}

LocalBilling::LocalBilling(const Settings& source, std::optional<std::filesystem::path> storeFile)
    : settings(source), file(std::move(storeFile)) {}

void LocalBilling::Initialize(std::vector<ProductDefinition> products, Listener newListener) {
    definitions = std::move(products);
    listener = std::move(newListener);
    if (!keptLoaded) {
        if (!file) {
            file = AppFolders::DataFolder() / kFileName;
        }
        LoadKept();
        keptLoaded = true;
    }
    initialized = false;
    if (!settings.GetBool(kAvailableSetting, true)) {
        pending.push_back(PendingEvent{EventKind::InitializeFailed, {}, {},
                                       InitializationFailureReason::PurchasingUnavailable});
        return;
    }
    const bool anyPrice = std::any_of(definitions.begin(), definitions.end(),
                                      [this](const ProductDefinition& d) { return MetadataOf(d).has_value(); });
    if (!anyPrice) {
        pending.push_back(PendingEvent{EventKind::InitializeFailed, {}, {},
                                       InitializationFailureReason::NoProductsAvailable});
        return;
    }
    pending.push_back(PendingEvent{EventKind::Initialized, {}});
    for (const Purchase& purchase : kept) {
        pending.push_back(PendingEvent{EventKind::Purchase, purchase});
    }
}

std::vector<Billing::Product> LocalBilling::GetProducts() const {
    std::vector<Product> products;
    products.reserve(definitions.size());
    for (const ProductDefinition& definition : definitions) {
        products.push_back(MakeProduct(definition));
    }
    return products;
}

std::optional<Billing::Product> LocalBilling::GetProduct(std::string_view productId) const {
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [productId](const ProductDefinition& d) { return d.id == productId; });
    if (found == definitions.end()) {
        return std::nullopt;
    }
    return MakeProduct(*found);
}

void LocalBilling::InitiatePurchase(std::string_view productId) {
    if (!initialized) {
        QueueFailure(productId, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (confirmation.showing) {
        QueueFailure(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    const std::optional<Product> product = GetProduct(productId);
    if (!product || !product->availableToPurchase) {
        QueueFailure(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    confirmation = Confirmation{true, product->definition.id, product->metadata->localizedTitle,
                                product->metadata->localizedPriceString};
}

bool LocalBilling::ConfirmPendingPurchase(std::string_view transactionId) {
    if (!IsKept(transactionId)) {
        Log::Warningf("LocalBilling: no kept purchase has transaction {}; nothing to confirm", transactionId);
        return true;
    }
    return Forget(transactionId);
}

void LocalBilling::RestoreTransactions(RestoreHandler onResult) {
    if (onResult) {
        onResult(initialized && !kept.empty());
    }
}

void LocalBilling::DeliverEvents() {
    if (!delivering.empty()) {
        return;  // called again from inside a handler: the outer call is still handing out
    }
    if (confirmation.showing && !playerAtScreen) {
        AnswerConfirmation(ParseAnswer(settings.GetString(kConfirmSetting, "accept")));
    }
    // Handlers may buy or start again, which queues more: those wait for the next delivery.
    delivering.swap(pending);
    for (const PendingEvent& event : delivering) {
        Deliver(event);
    }
    delivering.clear();
}

LocalBilling::Answer LocalBilling::ParseAnswer(std::string_view text) {
    for (const auto& [name, value] : {std::pair{"accept", Answer::Accept}, std::pair{"cancel", Answer::Cancel},
                                      std::pair{"decline", Answer::Decline}}) {
        if (EqualsIgnoringCase(text, name)) {
            return value;
        }
    }
    Log::Warningf("Setting {} = '{}' is not accept, cancel or decline; using accept", kConfirmSetting, text);
    return Answer::Accept;
}

void LocalBilling::AnswerConfirmation(Answer answer) {
    if (!confirmation.showing) {
        return;
    }
    const std::string productId = std::exchange(confirmation, Confirmation{}).productId;
    switch (answer) {
    case Answer::Accept: Pay(productId); break;
    case Answer::Cancel: QueueFailure(productId, PurchaseFailureReason::UserCancelled); break;
    case Answer::Decline: QueueFailure(productId, PurchaseFailureReason::PaymentDeclined); break;
    }
}

void LocalBilling::Pay(const std::string& productId) {
    StoreReceipt receipt;
    receipt.productId = productId;
    receipt.transactionId = std::string(kTransactionPrefix) + Uuid::NewRandom().ToString();
    receipt.purchaseTime = NowMilliseconds();
    Purchase purchase{productId, receipt.transactionId, receipt.Sign(StoreReceipt::KeyFromSettings(settings))};
    // Written down before anyone hears of it: from here on the payment cannot be lost.
    kept.push_back(purchase);
    if (!SaveKept()) {
        kept.pop_back();
        Log::Errorf("LocalBilling: the purchase of {} could not be recorded; it is not charged", productId);
        QueueFailure(productId, PurchaseFailureReason::Unknown);
        return;
    }
    pending.push_back(PendingEvent{EventKind::Purchase, std::move(purchase)});
}

void LocalBilling::QueueFailure(std::string_view productId, PurchaseFailureReason reason) {
    PendingEvent event{EventKind::PurchaseFailed, {}, reason};
    event.purchase.productId = std::string(productId);
    pending.push_back(std::move(event));
}

void LocalBilling::Deliver(const PendingEvent& event) {
    switch (event.kind) {
    case EventKind::Initialized:
        initialized = true;
        Raise(listener.initialized);
        break;
    case EventKind::InitializeFailed:
        Raise(listener.initializeFailed, event.initFailure);
        break;
    case EventKind::Purchase:
        // Confirmed meanwhile (the game may confirm a redelivered purchase at once): nothing to say.
        if (IsKept(event.purchase.transactionId) &&
            RaiseProcessPurchase(listener, event.purchase) == ProcessingResult::Complete) {
            Forget(event.purchase.transactionId);
        }
        break;
    case EventKind::PurchaseFailed:
        Raise(listener.purchaseFailed, event.purchase.productId, event.failure);
        break;
    }
}

bool LocalBilling::IsKept(std::string_view transactionId) const {
    return std::any_of(kept.begin(), kept.end(),
                       [transactionId](const Purchase& p) { return p.transactionId == transactionId; });
}

// Memory and file agree either way: what the file still holds stays kept, and is delivered again.
bool LocalBilling::Forget(std::string_view transactionId) {
    std::vector<Purchase> before = kept;
    std::erase_if(kept, [transactionId](const Purchase& p) { return p.transactionId == transactionId; });
    if (!SaveKept()) {
        kept = std::move(before);
        Log::Errorf("LocalBilling: forgetting transaction {} did not reach the file; it is kept and comes back",
                    transactionId);
        return false;
    }
    return true;
}

std::optional<Billing::ProductMetadata> LocalBilling::MetadataOf(const ProductDefinition& definition) const {
    const ProductMetadata listed = definition.listing.value_or(ProductMetadata{});
    const std::string listedPrice = listed.localizedPriceString.empty() ? std::string(kDefaultPriceText)
                                                                        : listed.localizedPriceString;
    const std::string listedCurrency = listed.isoCurrencyCode.empty() ? std::string(kDefaultCurrency) : listed.isoCurrencyCode;
    const std::string price = settings.GetString(std::string(kPriceSettingPrefix) + definition.id, listedPrice);
    if (price.empty()) {
        return std::nullopt;
    }
    ProductMetadata metadata;
    metadata.localizedPriceString = price;
    metadata.localizedTitle = listed.localizedTitle.empty() ? definition.id : listed.localizedTitle;
    metadata.localizedDescription = listed.localizedDescription;
    metadata.isoCurrencyCode = settings.GetString(std::string(kCurrencySettingPrefix) + definition.id, listedCurrency);
    metadata.localizedPrice = PriceValue(price);
    return metadata;
}

Billing::Product LocalBilling::MakeProduct(const ProductDefinition& definition) const {
    Product product;
    product.definition = definition;
    product.metadata = MetadataOf(definition);
    product.availableToPurchase = product.metadata.has_value();
    const auto newest = std::find_if(kept.rbegin(), kept.rend(),
                                     [&definition](const Purchase& p) { return p.productId == definition.id; });
    if (newest != kept.rend()) {
        product.transactionId = newest->transactionId;
        product.receipt = newest->receipt;
    }
    return product;
}

void LocalBilling::LoadKept() {
    kept.clear();
    const std::optional<std::string> text = Files::ReadAllText(*file);
    if (!text) {
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    const auto list = document.is_object() ? document.find("purchases") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        // Kept aside rather than overwritten: it may be the only record of a payment.
        std::filesystem::path aside = *file;
        aside += ".corrupt";
        std::error_code error;
        std::filesystem::rename(*file, aside, error);
        Log::Errorf("LocalBilling: {} is not a purchase list; moved to {} and the store starts empty",
                    file->string(), aside.string());
        return;
    }
    for (const nlohmann::json& entry : *list) {
        const std::optional<std::string> productId = entry.is_object() ? StringField(entry, "productId") : std::nullopt;
        const std::optional<std::string> transactionId = entry.is_object() ? StringField(entry, "transactionId") : std::nullopt;
        const std::optional<std::string> receipt = entry.is_object() ? StringField(entry, "receipt") : std::nullopt;
        if (!productId || !transactionId || !receipt) {
            Log::Warningf("LocalBilling: an entry of {} lacks its product, transaction or receipt; skipped",
                          file->string());
            continue;
        }
        kept.push_back(Purchase{*productId, *transactionId, *receipt});
    }
}

bool LocalBilling::SaveKept() const {
    if (!file) {
        return false;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Purchase& purchase : kept) {
        list.push_back({{"productId", purchase.productId},
                        {"transactionId", purchase.transactionId},
                        {"receipt", purchase.receipt}});
    }
    return Files::WriteAllText(*file, nlohmann::json{{"purchases", list}}.dump(1));
}

}  // namespace platform
