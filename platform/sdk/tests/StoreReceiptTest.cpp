#include "platform/sdk/StoreReceipt.h"

#include "platform/crypto/Base64.h"
#include "platform/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace platform {
namespace {

constexpr std::string_view kKey = "store key";

StoreReceipt SampleReceipt() {
    StoreReceipt receipt;
    receipt.productId = "crystal_100";
    receipt.transactionId = "LS-1";
    receipt.purchaseTime = 1'700'000'000'123;
    return receipt;
}

std::string Encode(std::string_view text) {
    return Base64::Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(StoreReceipt, ASignedReceiptValidatesToWhatWasSigned) {
    const std::optional<StoreReceipt> read = StoreReceipt::Validate(SampleReceipt().Sign(kKey), kKey);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->store, "LocalStore");
    EXPECT_EQ(read->productId, "crystal_100");
    EXPECT_EQ(read->transactionId, "LS-1");
    EXPECT_EQ(read->purchaseTime, 1'700'000'000'123);
}

struct ForgeryCase {
    const char*         why;
    std::function<std::string(nlohmann::json& receipt)> forge;  // returns the text to validate
};

void PrintTo(const ForgeryCase& c, std::ostream* out) {
    *out << c.why;
}

class StoreReceiptForgery : public ::testing::TestWithParam<ForgeryCase> {};

// Whatever is changed in a genuine receipt, it no longer validates.
TEST_P(StoreReceiptForgery, IsRefused) {
    nlohmann::json receipt = nlohmann::json::parse(SampleReceipt().Sign(kKey));
    EXPECT_FALSE(StoreReceipt::Validate(GetParam().forge(receipt), kKey).has_value()) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Changes, StoreReceiptForgery, ::testing::Values(
    ForgeryCase{"signed with another key", [](nlohmann::json&) { return SampleReceipt().Sign("another key"); }},
    ForgeryCase{"payload names a dearer product",
                [](nlohmann::json& r) {
                    r["Payload"] = Encode(R"({"productId":"crystal_1200","transactionId":"LS-1","purchaseTime":1})");
                    return r.dump();
                }},
    ForgeryCase{"outer transaction swapped",
                [](nlohmann::json& r) {
                    r["TransactionID"] = "LS-2";
                    return r.dump();
                }},
    ForgeryCase{"another store", [](nlohmann::json& r) { r["Store"] = "GooglePlay"; return r.dump(); }},
    ForgeryCase{"signature missing", [](nlohmann::json& r) { r.erase("Signature"); return r.dump(); }},
    ForgeryCase{"signature not Base64", [](nlohmann::json& r) { r["Signature"] = "%%%"; return r.dump(); }},
    ForgeryCase{"payload not Base64", [](nlohmann::json& r) { r["Payload"] = "not base64!"; return r.dump(); }},
    ForgeryCase{"not JSON", [](nlohmann::json&) { return std::string("receipt"); }},
    ForgeryCase{"empty", [](nlohmann::json&) { return std::string(); }},
    ForgeryCase{"a JSON list", [](nlohmann::json&) { return std::string("[1,2]"); }}));

TEST(StoreReceipt, TheKeyIsASettingWithTheBuiltInDefault) {
    Settings settings;
    EXPECT_EQ(StoreReceipt::KeyFromSettings(settings), StoreReceipt::kDefaultKey);
    settings.Set(StoreReceipt::kKeySetting, "my key");
    EXPECT_EQ(StoreReceipt::KeyFromSettings(settings), "my key");
    settings.Set(StoreReceipt::kKeySetting, "");
    EXPECT_EQ(StoreReceipt::KeyFromSettings(settings), StoreReceipt::kDefaultKey) << "an empty key is no key";
}

}  // namespace
}  // namespace platform
