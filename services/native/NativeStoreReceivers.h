#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The native services' older store code: a purchase flow whose answers come from the phone's
// side by message. Nothing in the game starts it (the store runs through InAppManager), and on
// this platform nothing answers it. A callback is called once and forgotten.
class NativeStoreReceivers {
public:
    using Result = std::function<void(bool success, const std::string& text)>;

    static constexpr std::string_view kPurchaseCancelled = "-1005";
    static constexpr std::string_view kFailed = "Failed";

    bool                isInAppInit = false;

    // Only the first call acts: offline the callback hears (false, ""); online it waits for
    // InAppInitResult.
    void                InAppInit(Result result, const std::vector<std::string>& itemIds);
    // Keeps the callback for InAppBuyItemResult.
    void                InAppBuyItem(std::string_view itemId, Result result);

    // The phone's answers.
    // "Result" "0": (true, the "items" node as JSON text); anything else (false, "").
    void                InAppInitResult(std::string_view json);
    // "0": the spinner shows while the purchase is consumed; "-1005" (cancelled): (false, "");
    // any other code (false, "Failed").
    void                InAppBuyItemResult(std::string_view code);
    // Hides the spinner; an integer "Result" 0 gives (true, ""), anything else (false, "Failed").
    void                InAppConsumeResult(std::string_view json);
    // Only logs the item's title, type and price.
    static void         InAppItemList(std::string_view json);

private:
    static void         Answer(Result& callback, bool success, const std::string& text);

    Result              initResult;
    Result              buyResult;
};

}  // namespace game
