/*
 * Writes and checks signed purchase receipts. Sign serialises the purchase fields, computes an
 * HMAC over those bytes and wraps both as Base64 in an outer JSON object. Validate goes the other
 * way: outer fields, decoding, signature, and only then the inner JSON. Both need the same key,
 * which KeyFromSettings supplies. Malformed JSON and failed checks alike give an empty result,
 * with no reason reported.
 */
#include "platform/sdk/StoreReceipt.h"

#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/HmacSha256.h"
#include "platform/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <span>
#include <vector>

namespace platform {
namespace {

// A view without a copy, so the text must outlive the span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::optional<std::string> StringField(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    // A field of the wrong type is treated like a missing one; calling get on it would throw.
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

std::string StoreReceipt::Sign(std::string_view key) const {
    // Dumped once and used for both the signature and the Payload field, so the signed bytes are
    // exactly those sent. dump throws if a string is not valid UTF-8.
    const std::string payload =
        nlohmann::json{{"productId", productId}, {"transactionId", transactionId}, {"purchaseTime", purchaseTime}}
            .dump();
    const HmacSha256::Tag signature = HmacSha256::Compute(BytesOf(key), BytesOf(payload));
    return nlohmann::json{{"Store", store},
                          {"TransactionID", transactionId},
                          {"Payload", Base64::Encode(BytesOf(payload))},
                          {"Signature", Base64::Encode(signature)}}
        .dump();
}

std::optional<StoreReceipt> StoreReceipt::Validate(std::string_view text, std::string_view key) {
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object and so
    // fails the next test.
    const nlohmann::json outer = nlohmann::json::parse(text, nullptr, false);
    if (!outer.is_object()) {
        return std::nullopt;
    }
    const std::optional<std::string> store = StringField(outer, "Store");
    const std::optional<std::string> outerTransaction = StringField(outer, "TransactionID");
    const std::optional<std::string> payloadText = StringField(outer, "Payload");
    const std::optional<std::string> signatureText = StringField(outer, "Signature");
    if (!store || *store != kStoreName || !outerTransaction || !payloadText || !signatureText) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> payload = Base64::Decode(*payloadText);
    const std::optional<std::vector<std::uint8_t>> signature = Base64::Decode(*signatureText);
    // The HMAC is checked over the decoded bytes, not over JSON written anew, so key order and
    // spacing cannot make a genuine receipt fail.
    if (!payload || !signature || !HmacSha256::Verify(BytesOf(key), *payload, *signature)) {
        return std::nullopt;
    }
    // Signed, so the store wrote it; still read it without trusting its shape.
    const nlohmann::json inner = nlohmann::json::parse(payload->begin(), payload->end(), nullptr, false);
    if (!inner.is_object()) {
        return std::nullopt;
    }
    StoreReceipt receipt;
    receipt.store = *store;
    const std::optional<std::string> productId = StringField(inner, "productId");
    const std::optional<std::string> transactionId = StringField(inner, "transactionId");
    const auto time = inner.find("purchaseTime");
    // The outer transaction id lies outside the signed payload, so it must equal the signed one.
    // The time must be a JSON integer: 1700000000000 passes, while 1.5 or a quoted number is
    // refused.
    if (!productId || !transactionId || *transactionId != *outerTransaction || time == inner.end() ||
        !time->is_number_integer()) {
        return std::nullopt;
    }
    receipt.productId = *productId;
    receipt.transactionId = *transactionId;
    receipt.purchaseTime = time->get<std::int64_t>();
    return receipt;
}

std::string StoreReceipt::KeyFromSettings(const Settings& settings) {
    std::string key = settings.GetString(kKeySetting, kDefaultKey);
    // A setting that is present but empty would not trigger GetString's fallback, so it is
    // replaced here. The warning names the setting, not the key.
    if (key.empty()) {
        Log::Warningf("Setting {} is empty; the built-in receipt key is used", kKeySetting);
        key = std::string(kDefaultKey);
    }
    return key;
}

}  // namespace platform
