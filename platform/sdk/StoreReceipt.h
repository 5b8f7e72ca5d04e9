#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings;

// The receipt the local store gives with a purchase, and the check the game runs on it before it
// grants anything. The text is JSON:
//   {"Store":"LocalStore","TransactionID":"...","Payload":"<Base64>","Signature":"<Base64>"}
// where Payload is the JSON {"productId":...,"transactionId":...,"purchaseTime":<ms since 1970>}
// and Signature its HMAC-SHA256 under the store's key, the setting "billing.receiptKey".
// Receipts are proof of payment: nothing here logs one.
struct StoreReceipt {
    static constexpr std::string_view kStoreName = "LocalStore";
    static constexpr std::string_view kKeySetting = "billing.receiptKey";
    // The key when the setting is absent; a build for players sets its own.
    static constexpr std::string_view kDefaultKey = "local-store-receipt-key-7d1e5c";

    std::string         store{kStoreName};
    std::string         productId;
    std::string         transactionId;
    std::int64_t        purchaseTime = 0;     // milliseconds since 1970, UTC

    // The signed receipt text.
    std::string         Sign(std::string_view key) const;
    // The receipt's contents when the text is a receipt of this store whose signature matches
    // under the key and whose outer transaction id is the signed one; none for anything else.
    static std::optional<StoreReceipt> Validate(std::string_view text, std::string_view key);
    static std::string  KeyFromSettings(const Settings& settings);
};

}  // namespace platform
