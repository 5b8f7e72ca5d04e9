#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A parameter's value: text or a flag.
using AnalyticsValue = std::variant<std::string, bool>;
// Parameter name -> value; ordered, so a logged event reads the same every time.
using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

// The social/analytics SDK: start-up, the app's activation, and fire-and-forget events. Nothing
// is read back. The SDK may cover the game with its own screen; it says so through the hide
// handler given to Init (false while it covers the game, true when the game is shown again).
class Analytics {
public:
    using InitHandler = std::function<void()>;
    using HideHandler = std::function<void(bool isGameShown)>;

    virtual             ~Analytics() = default;

    // onInitComplete runs once the SDK has started, or failed to; IsInitialized tells which.
    virtual void        Init(InitHandler onInitComplete, HideHandler onHide) = 0;
    virtual bool        IsInitialized() const = 0;
    virtual void        ActivateApp() = 0;
    virtual void        LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                    const AnalyticsParameters& parameters) = 0;
    // A store purchase of amount in the ISO 4217 currency.
    virtual void        LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) = 0;

    // The installed implementation; a LocalAnalytics until another is installed.
    static Analytics&   Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<Analytics> analytics);
};

}  // namespace platform
