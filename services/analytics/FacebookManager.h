#pragma once

#include "foundation/util/SingletonComponent.h"

#include <optional>
#include <string_view>

namespace game {

// The facade over the social/analytics SDK: starts it, reports the app's activation, stops the
// game while the SDK's own screen covers it, and logs events. Events are fire-and-forget.
// A persistent singleton; the consent scene initialises it.
class FacebookManager : public SingletonComponent<FacebookManager> {
public:
    static constexpr std::string_view kSpentCreditsEvent = "fb_mobile_spent_credits";
    static constexpr std::string_view kContentIdParameter = "fb_content_id";
    static constexpr std::string_view kDescriptionParameter = "fb_description";
    static constexpr std::string_view kSuccessParameter = "fb_success";

    void                Initialize();
    // The SDK's start-up answer.
    void                InitCallback();
    // The SDK's screen came (false) or went (true). Going, it gives back the time scale the game
    // had before, not always 1: a game paused under the SDK's screen stays paused.
    void                OnHide(bool isGameShown);

    void                LogAppEvent(std::string_view type, std::string_view name, std::string_view desc, bool Success);
    // A spend of the virtual currency, then the custom event of the same shop type.
    void                LogAppEventBuyItem(std::string_view shopType, std::string_view type, std::string_view itemName,
                                           float price);
    void                LogPurchase(std::string_view type, std::string_view name, float priceAmount,
                                    std::string_view priceCurrency);

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    std::optional<float> timeScaleBeforeHide;
};

}  // namespace game
