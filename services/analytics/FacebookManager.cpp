/*
 * Forwards events to the analytics SDK and ties the SDK's start-up and screen callbacks to the
 * game. Initialize either activates an SDK that is already running or starts it and leaves
 * activation to InitCallback. OnHide freezes game time while the SDK's screen is up, with the
 * earlier scale held in timeScaleBeforeHide until the game is shown again.
 */
#include "services/analytics/FacebookManager.h"

#include "platform/base/Log.h"
#include "platform/core/Ref.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Time.h"

#include <string>

namespace game {
namespace {

platform::Analytics& Sdk() {
    return platform::Analytics::Current();
}

}  // namespace

void FacebookManager::Awake() {
    // One facade for the whole process.
    platform::Object::DontDestroyOnLoad(this);
}

void FacebookManager::Initialize() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        return;
    }
    // The SDK outlives scenes and engines; a handler finds the facade gone rather than dangling.
    const platform::Ref<FacebookManager> self(this);
    Sdk().Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHide(isGameShown);
        });
}

void FacebookManager::InitCallback() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
    } else {
        platform::Log::Error("Failed to Initialize the analytics SDK");
    }
}

void FacebookManager::OnHide(bool isGameShown) {
    if (!isGameShown) {
        // A second cover before the game came back must not overwrite the scale to return to.
        if (!timeScaleBeforeHide) {
            // An empty optional means that no cover is active. With a scale of 1.5, two hides in a
            // row still keep 1.5, the first show restores it, and a second show changes nothing.
            timeScaleBeforeHide = platform::Time::TimeScale();
        }
        platform::Time::SetTimeScale(0.0f);
    } else if (timeScaleBeforeHide) {
        platform::Time::SetTimeScale(*timeScaleBeforeHide);
        timeScaleBeforeHide.reset();
    }
}

void FacebookManager::LogAppEvent(std::string_view type, std::string_view name, std::string_view desc, bool Success) {
    // Custom events carry no value to sum, hence the empty optional.
    Sdk().LogAppEvent(type, std::nullopt,
                      {{std::string(kContentIdParameter), std::string(name)},
                       {std::string(kDescriptionParameter), std::string(desc)},
                       {std::string(kSuccessParameter), Success}});
}

void FacebookManager::LogAppEventBuyItem(std::string_view shopType, std::string_view type, std::string_view itemName,
                                         float price) {
    // The price travels with this event alone. The custom event that follows has no value, so one
    // purchase is not summed twice.
    Sdk().LogAppEvent(kSpentCreditsEvent, price,
                      {{std::string(shopType), std::string(itemName)}, {"Type", std::string(type)}});
    LogAppEvent(shopType, shopType, itemName, true);
}

void FacebookManager::LogPurchase(std::string_view type, std::string_view name, float priceAmount,
                                  std::string_view priceCurrency) {
    Sdk().LogPurchase(priceAmount, priceCurrency, {{std::string(type), std::string(name)}});
}

}  // namespace game
