/*
 * Holds one callback for store start-up and one for a purchase, and answers them when the matching
 * message arrives. A purchase takes two messages: the buy result either ends it or shows the
 * spinner, and the consume result then hides the spinner and answers. Answers go through Answer,
 * which empties the slot first.
 */
#include "services/native/NativeStoreReceivers.h"

#include "foundation/ui/UILoading.h"
#include "platform/assets/Json.h"
#include "platform/base/Log.h"
#include "platform/sdk/NetworkReachability.h"

#include <optional>
#include <utility>

namespace game {
namespace {

// A field as text: strings as they are, other JSON values written out; empty when missing.
std::string FieldText(const platform::Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return {};
    }
    // A number 0 is written out as "0", so InAppInitResult accepts both the number and the string
    // as success.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

void NativeStoreReceivers::InAppInit(Result result, const std::vector<std::string>& itemIds) {
    if (isInAppInit) {
        return;
    }
    // Set before the network check, so an offline first call also uses up the only attempt.
    isInAppInit = true;
    if (!platform::NetworkReachability::Current().IsReachable()) {
        Answer(result, false, {});
        return;
    }
    platform::Log::Infof("HexolithNative: the native store is asked for {} items", itemIds.size());
    initResult = std::move(result);
}

void NativeStoreReceivers::InAppBuyItem(std::string_view itemId, Result result) {
    platform::Log::Infof("HexolithNative: the native store is asked to buy {}", itemId);
    // A second purchase started before the answer replaces the first one's callback, which is then
    // not called.
    buyResult = std::move(result);
}

void NativeStoreReceivers::InAppInitResult(std::string_view json) {
    const std::optional<platform::Json> reply = platform::ParseJson(json, "InAppInitResult");
    if (!reply || !reply->is_object() || FieldText(*reply, "Result") != "0") {
        Answer(initResult, false, {});
        return;
    }
    const auto items = reply->find("items");
    // A successful reply without "items" still counts as success, with empty text.
    Answer(initResult, true, items != reply->end() ? items->dump() : std::string());
}

void NativeStoreReceivers::InAppBuyItemResult(std::string_view code) {
    if (code == "0") {
        // Paid; the answer waits for the purchase to be consumed.
        UILoading::Show();
        return;
    }
    // The empty text lets the caller tell a cancelled purchase from a failed one.
    Answer(buyResult, false, code == kPurchaseCancelled ? std::string() : std::string(kFailed));
}

void NativeStoreReceivers::InAppConsumeResult(std::string_view json) {
    // Hidden before parsing, so that a malformed reply also removes the spinner.
    UILoading::Hide();
    const std::optional<platform::Json> reply = platform::ParseJson(json, "InAppConsumeResult");
    bool consumed = false;
    if (reply && reply->is_object()) {
        const auto result = reply->find("Result");
        // Stricter than the start-up reply: the string "0" or the number 0.0 counts as not
        // consumed.
        consumed = result != reply->end() && result->is_number_integer() && result->get<long long>() == 0;
    }
    Answer(buyResult, consumed, consumed ? std::string() : std::string(kFailed));
}

void NativeStoreReceivers::InAppItemList(std::string_view json) {
    const std::optional<platform::Json> item = platform::ParseJson(json, "InAppItemList");
    if (!item || !item->is_object()) {
        return;
    }
    platform::Log::Infof("InAppItemList - {}, {}, {}", FieldText(*item, "Title"), FieldText(*item, "Type"),
                         FieldText(*item, "Price"));
}

void NativeStoreReceivers::Answer(Result& callback, bool success, const std::string& text) {
    // Emptying the slot first makes a repeated message harmless and lets the callback store a new
    // one. An empty slot is skipped.
    if (const Result once = std::exchange(callback, nullptr)) {
        once(success, text);
    }
}

}  // namespace game
